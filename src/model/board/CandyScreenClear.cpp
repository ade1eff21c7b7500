/*
 * Records hits for the board and resets the state that a step leaves behind. Hits pile up as
 * reasons in the clear records, and the pieces themselves stay untouched. The records and the
 * combine matrix are wiped together, so that one step's plans do not leak into the next.
 */
#include "model/board/CandyScreenClear.h"

#include "model/board/CandyScreen.h"

// The screen is borrowed, not owned. Its size is copied here, so it must be set before this object
// is built.
CandyScreenClear::CandyScreenClear(CandyScreen* screen)
    : row_count(screen->row_count), column_count(screen->column_count), screen(screen) {}

bool CandyScreenClear::are_on_board(CellPoint first, CellPoint second) const {
    return screen->is_valid(first) && screen->is_valid(second);
}

bool CandyScreenClear::same_bomb_makes_bombs() const {
    return screen->app_same_bomb_type == SameBombType::double_bombs ||
           screen->app_same_bomb_type == SameBombType::single_bombs;
}

void CandyScreenClear::hit(CellPoint point, ClearReason reason) {
    // Reasons are appended without a bounds check, so callers must pass a point on the board.
    screen->clear_at(point).reasons.push_back(reason);
}

void CandyScreenClear::do_remove_clear_status_all() {
    for (const CellPoint point : screen->points()) {
        CandyCell& cell = screen->at(point);
        cell.ib_clearable = true;
        cell.ib_active = cell.ib_active_force = cell.ib_swapped = false;
    }
    do_remove_clear_and_combine_status();
}

void CandyScreenClear::do_remove_clear_and_combine_status() {
    for (const auto [row, col] : screen->points()) {
        screen->cell_clears[row][col].of_reset();
        screen->combine[row][col] = ToolKind::none;
    }
}

bool CandyScreenClear::do_clear_wind() {
    for (const CellPoint point : screen->points()) {
        int& wind = screen->at(point).wind;
        // `wind` is a reference, so this writes to the board. Standing winds stay.
        if (wind == WindState::leaving) wind = WindState::none;
    }
    return true;
}

void CandyScreenClear::do_clear_cell_by_magic(int row, int col, bool color_hit) {
    // This also rejects points off the board, so it must precede the read below.
    if (!screen->is_cell_symbol(row, col)) return;
    const CandyCell& cell = screen->cells[row][col];
    if (cell.wind != WindState::none || cell.has_goods()) return;
    hit({row, col},
        color_hit && cell.is_stone_20_23() ? ClearReason::stone_20_hit : ClearReason::normal);
}
