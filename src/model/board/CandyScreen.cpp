/*
 * Answers read-only questions about the board: what lies at a position, how many cells match a
 * test, and whether the player may touch one. Positions passed in are bounds-checked before the
 * grid is read. Counts walk the stored point list, directly or through `find_playable`, which
 * skips cells that are not playable.
 */
#include "model/board/CandyScreen.h"

#include <algorithm>

bool CandyScreen::is_cell(int row, int col) const {
    return is_valid(row, col) && cells[row][col].map > MapKind::hole;
}

bool CandyScreen::is_cell_symbol(int row, int col) const {
    return is_valid(row, col) && cells[row][col].is_playable();
}

bool CandyScreen::is_block_worn(CellPoint anchor, int anchor_type) const {
    if (!is_valid(anchor) || !at(anchor).has_stone(anchor_type)) return false;
    return std::ranges::all_of(CellPoint::get_block(anchor.row, anchor.col), [&](CellPoint point) {
        // The bounds test must come first, because a block anchored at the edge can reach outside
        // the grid.
        return is_valid(point) && at(point).stone_hp == 1;
    });
}

IntMatrix CandyScreen::of_get_color_matrix() const {
    IntMatrix colors = PF::create_matrix(row_count, column_count, -1);
    for (const CellPoint point : points_) colors[point.row][point.col] = at(point).of_get_color();
    return colors;
}

int CandyScreen::of_cal_jelly() const {
    return std::ssize(find_playable([](const CandyCell& cell) { return cell.jelly > 0; }));
}

int CandyScreen::of_count_symbol(int symbol) const {
    return std::ssize(find_playable([=](const CandyCell& cell) { return cell.symbol == symbol; }));
}

int CandyScreen::of_count_clearing() const {
    return std::ranges::count_if(points_, [this](CellPoint point) {
        // Counts positions, not hits: a cell with three reasons adds one.
        return !cell_clears[point.row][point.col].reasons.empty();
    });
}

bool CandyScreen::of_check_help_region_can_clicked(int row, int col) const {
    if (!is_valid(row, col)) return false;
    const auto is_among = [=](const std::vector<CellPoint>& list) {
        return std::ranges::count(list, CellPoint(row, col)) > 0;
    };
    // A running tutorial outranks a booster lesson, and its cell must be both lit and listed. With
    // neither, any cell on the board passes.
    if (ib_help) return help_screen[row][col] == 1 && is_among(help_points);
    return helping_magic_gaming.empty() || is_among(helping_magic_gaming_points);
}
