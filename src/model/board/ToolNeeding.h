#pragma once

#include <vector>

#include "model/board/CellPoint.h"

namespace engine {
class Sprite;
}

struct CellContent;

/// The kind of a pending effect. The board view itself carries out `same_same` and the wheels.
enum class ToolDoingType {
    none = 0,
    line_row = 1,
    line_col = 2,
    line_line = 3,      ///< Only shown: its row and column were hit at the swap.
    bomb = 4,           ///< The 3 × 3 square.
    bomb_bomb = 5,      ///< The 5 × 5 square.
    bomb_line_row = 6,  ///< Three rows.
    bomb_line_col = 7,  ///< Three columns.
    same = 8,
    same_line = 9,
    same_bomb = 10,
    same_same = 11,
    fish = 12,
    fish_bomb = 13,  ///< Leaves a bomb on its target.
    fish_line = 14,  ///< Leaves a line piece on its target.
    fish_same = 15,  ///< Leaves a fish on its target.
    wheel = 16,
    wheel_line = 17,
    wheel_bomb = 18,
    wheel_same = 19,
    wheel_fish = 20,
    wheel_wheel = 21,
};

/// The effect of a special piece, waiting to be shown and then carried out.
class ToolNeeding {
public:
    explicit ToolNeeding(ToolDoingType doing) : doing(doing) {}

    /// The effect that a hit sets off, judged by the cell on either side of it; mostly `none`.
    static ToolDoingType effect_of_hit(const CellContent& before, const CellContent& after);

    /// Turns the first blast of a bomb+line into its second. False for any other effect.
    bool turn_for_second_blast();

    bool is_fish() const {
        return doing >= ToolDoingType::fish && doing <= ToolDoingType::fish_same;
    }

    ToolDoingType doing;
    /// Where the effect starts.
    CellPoint p1;
    /// The two same pieces of a same+same sweep.
    CellPoint p2;
    CellPoint p3;
    /// The colour of the piece that fired, or of the combination.
    int color = -1;
    /// Bomb+line runs twice, as phase 1 and, turned by a right angle, as phase 2.
    int phase = 0;

    int fish_color = -1;
    /// The fish's targets.
    std::vector<CellPoint> points;
    /// What the board view attaches to the effect; not owned.
    std::vector<engine::Sprite*> sprites;

    /// The colour and the cells that a same, same+line or same+bomb effect works on.
    int same_color = -1;
    std::vector<CellPoint> same_aims;
    /// The cells that the same+same sweep has yet to hit, in order.
    std::vector<CellPoint> aims;

    int wheel_direction = 0;
    /// Attached by the board view; not owned.
    engine::Sprite* wheel_sprite = nullptr;

    /// Wind removed the special, so its line spares the cell where that wind now stands.
    bool ib_wind = false;
};
