#pragma once

#include <string>

#include "model/board/CandyCell.h"

/// A level's table of what new pieces may be. A `radio` is a one-in-N chance: 1 is always, 0 or
/// less never. Each member is named after its key in the level text.
class CandyRadio {
public:
    /// `section` is the value of the level's "radio", "radio_egg" or "radio_egg_good" record.
    explicit CandyRadio(const std::string& section);
    void of_init(const std::string& section);

    /// A piece that enters at a spawn point. Goods are made only while the goals want them.
    CandyCell of_create_cell_by_new(int color_count, bool goods_12_wanted,
                                    bool goods_13_wanted) const;
    /// What an egg hatches.
    CandyCell of_create_cell_by_tool_11(int color_count) const;
    /// What a luck piece hatches.
    CandyCell of_create_cell_by_tool_12(int color_count) const;
    /// The layers of chocolate that has just grown.
    int of_get_chocholate_count() const { return 1; }
    /// The chances as a "radio" section.
    std::string of_create_string() const;

    int radio_map_none = 0;
    int radio_jelly_1 = 0;
    int radio_jelly_2 = 0;
    int radio_jelly_3 = 0;
    int radio_jelly_4 = 0;
    int radio_jelly_5 = 0;
    int radio_stone_1 = 0;
    int radio_stone_2 = 0;
    int radio_stone_3 = 0;
    int radio_stone_4 = 0;
    int radio_stone_5 = 0;
    int radio_chocolate_1 = 0;
    int radio_chocolate_2 = 0;
    int radio_move_stone_1 = 0;
    int radio_move_stone_2 = 0;
    int radio_bomb_timer_5 = 0;
    int radio_bomb_timer_7 = 0;
    int radio_bomb_timer_9 = 0;
    int radio_bomb_timer_12 = 0;
    int radio_bomb_timer_15 = 0;
    int radio_bomb_timer_20 = 0;
    int radio_bomb_timer_30 = 0;
    int radio_color2 = 0;
    int radio_lock_1 = 0;
    int radio_lock_2 = 0;
    int radio_oil_1 = 0;
    int radio_oil_2 = 0;
    int radio_coin_1 = 0;
    int radio_coin_2 = 0;
    /// The number is the `ToolKind`.
    int radio_tool_1 = 0;
    int radio_tool_2 = 0;
    int radio_tool_4 = 0;
    int radio_tool_5 = 0;
    int radio_tool_6 = 0;
    int radio_tool_7 = 0;
    int radio_tool_8 = 0;
    int radio_tool_9 = 0;
    int radio_tool_11 = 0;
    int radio_tool_12 = 0;
    /// Goods. A negative chance also keeps them from being forced onto the board.
    int radio_fruit_12 = 0;
    int radio_fruit_13 = 0;
    /// No chance: the moves on the bomb timers that spawn points' own generators make.
    int bomb_timer_base_number = 20;
};
