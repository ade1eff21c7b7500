/*
 * Passes the damage of cleared cells on to the blockers beside them. do_exp_around walks the clear
 * records, works out why the piece and the lock of each cell were cleared, and uses those reasons
 * to choose which kinds of neighbour suffer. It therefore has to run after the direct hits have
 * been recorded. The neighbour methods then test each adjacent cell and deal the hits.
 */
#include <algorithm>

#include "model/board/CandyScreen.h"

namespace {

bool cracks_stones(ClearReason on_piece) {
    return on_piece == ClearReason::normal || on_piece == ClearReason::same;
}

// The wider of the two tests: whatever cracks stones also passes here, and so do lines, bombs and
// a lock struck by a normal or bomb hit. A piece cleared by a line thus melts chocolate beside it
// but leaves stones whole.
bool melts_chocolate_and_oil(ClearReason on_piece, ClearReason on_lock) {
    return cracks_stones(on_piece) || on_piece == ClearReason::line ||
           on_piece == ClearReason::bomb || on_lock == ClearReason::normal ||
           on_lock == ClearReason::bomb;
}

}  // namespace

/// Deals a plain hit to each playable neighbour whose cell and clear record pass the test.
template <class Test>
bool CandyScreenClear::hit_neighbours(int row, int col, Test test) {
    for (const CellPoint point : CellPoint::get_around(row, col)) {
        // This filter must come before at() and clear_at(), since a neighbour of an edge cell may
        // lie off the board.
        if (!screen->is_cell_symbol(point.row, point.col)) continue;
        // The record is fetched anew for each neighbour, so a test sees hits dealt earlier in the
        // same pass.
        if (test(screen->at(point), screen->clear_at(point))) hit(point, ClearReason::normal);
    }
    return true;
}

bool CandyScreenClear::do_exp_around() {
    for (const auto [row, col] : screen->points()) {
        const CandyCellClear& record = screen->cell_clears[row][col];
        // Cells without a reason spread nothing.
        if (record.reasons.empty()) continue;

        const CandyCell& cell = screen->cells[row][col];
        const ClearReason on_piece = cell.of_get_clear_symbol_reason(record);
        const ClearReason on_lock = cell.of_get_clear_lock_reason(record);
        if (cracks_stones(on_piece)) {
            do_exp_around_stone(row, col, record);
            do_exp_around_move_stone(row, col);
        }
        if (melts_chocolate_and_oil(on_piece, on_lock)) {
            do_exp_around_chocolate(row, col);
            do_exp_around_oil(row, col);
        }
    }
    return true;
}

// An ordinary stone takes any clearing that reaches it. A stone 20 also needs its own colour among
// the record's normal_colors, which mark_cell fills for matched pieces: with stone_color 3, a
// matched 3 beside it counts and a matched 2 does not.
bool CandyScreenClear::do_exp_around_stone(int row, int col, const CandyCellClear& record) {
    for (const CellPoint point : CellPoint::get_around(row, col)) {
        if (!screen->is_cell_symbol(point.row, point.col)) continue;
        const CandyCell& cell = screen->at(point);
        if (cell.symbol != SymbolKind::stone || cell.stone_hp <= 0) continue;

        if (!StoneType::is_stone_20(cell.stone_type)) {
            hit(point, ClearReason::normal);
        } else if (std::ranges::count(record.normal_colors, cell.stone_color) > 0) {
            hit(point, ClearReason::stone_20_hit);
        }
    }
    return true;
}

bool CandyScreenClear::do_exp_around_move_stone(int row, int col) {
    return hit_neighbours(row, col, [](const CandyCell& cell, const CandyCellClear&) {
        return cell.has_move_stone() && cell.move_stone > 0;
    });
}

bool CandyScreenClear::do_exp_around_chocolate(int row, int col) {
    return hit_neighbours(row, col, [](const CandyCell& cell, const CandyCellClear&) {
        return cell.symbol == SymbolKind::chocolate && cell.chocolate > 0;
    });
}

bool CandyScreenClear::do_exp_around_oil(int row, int col) {
    return hit_neighbours(row, col, [](const CandyCell& cell, const CandyCellClear& record) {
        // Oil on a cell that already has a reason is left alone, so once a hit is recorded there,
        // further cleared neighbours add none.
        return cell.oil > 0 && record.reasons.empty();
    });
}

bool CandyScreenClear::do_exp_around_cake(int row, int col) {
    return hit_neighbours(row, col, [](const CandyCell& cell, const CandyCellClear&) {
        return cell.symbol == SymbolKind::move_stone && cell.move_stone > 0;
    });
}
