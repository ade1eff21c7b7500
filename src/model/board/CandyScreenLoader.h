#pragma once

#include <string>
#include <vector>

#include "model/board/CandyScreen.h"

/// Reads the values of a level text's "screen" and "help" sections into a board, one key at a
/// time. `load_s_` fills the cells' static part and `load_d_` their dynamic part. Values arrive
/// normalised, and what does not fit the board is skipped.
class CandyScreenLoader {
public:
    explicit CandyScreenLoader(CandyScreen* screen);

    int row_count;
    int column_count;
    CandyScreen* screen;

    void load_s_map(const std::string& value);
    void load_s_map_top_half(const std::string& value);
    void load_s_jelly(const std::string& value);
    /// Spawn points; the whole top row when none is listed.
    void load_s_new(const std::string& value);
    /// Portals.
    void load_s_from(const std::string& value);
    /// Exits; the whole bottom row when none is listed.
    void load_s_exit(const std::string& value);
    /// Walls.
    void load_s_bar(const std::string& value);
    void load_s_road(const std::string& value);

    void load_d_symbol(const std::string& value);
    void load_d_tool(const std::string& value);
    void load_d_bomb_timer(const std::string& value);
    void load_d_color2(const std::string& value);
    void load_d_lock(const std::string& value);
    void load_d_oil(const std::string& value);
    void load_d_coin(const std::string& value);
    void load_d_wind(const std::string& value);

    void load_help_screen(const std::string& value);
    void load_help_points(const std::string& value);
    void load_helping_magic_gaming_points(const std::string& value);

    /// Replaces a key's value by the tile map's layer of that name, when there is one.
    void parse_tmx_standard1(std::string& value, const std::string& layer,
                             const std::string& layout_text);

private:
    void load_member(int CandyCell::*member, const std::string& value, const char* separator);
    bool are_playable(CellPoint first, CellPoint second) const;
    void place_symbol(CellPoint point, int code);
    void complete_block(CellPoint anchor);
};
