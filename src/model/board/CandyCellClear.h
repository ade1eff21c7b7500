#pragma once

#include <vector>

#include "model/board/CellPoint.h"

/// Why a cell is hit.
enum class ClearReason {
    none = 0,
    normal = 1,        ///< A match, a swap, a clearing neighbour, a booster, or goods at an exit.
    stone_20_hit = 2,  ///< A match of a stone_20 quarter's own colour beside it.
    line = 3,
    bomb = 4,
    same = 5,
    fish = 6,
    pie_bomb = 7,
    stone_20_done = 8,  ///< All four quarters of the block have been hit.
    wind = 9,           ///< Wind arrives on the cell.
};

/// The hits that one cell is about to take in one clearing step.
class CandyCellClear {
public:
    /// In the order they were dealt.
    std::vector<ClearReason> reasons;
    /// Where the hit came from, when the board view notes it.
    CellPoint point;
    /// The matched colour at the index of each reason that is a match, -1 at the others.
    std::vector<int> normal_colors;

    void of_reset();
    /// Notes the colour of the match whose reason was pushed last.
    void of_push_normal_color(int color);
    bool have_wind_reason() const;
    bool have_pie_bomb_reason() const;
};
