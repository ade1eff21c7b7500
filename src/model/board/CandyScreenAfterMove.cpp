/*
 * Works out what the board does by itself once a move is over: winds move, pie bombs arm, bugs
 * climb, chocolate grows and bomb timers run out. Most methods only pick cells and leave the
 * change to the caller. Three alter state: the wind query uses up counters, the pie bomb check
 * sets flags, and the spawn count goes up.
 */
#include <algorithm>

#include "model/board/CandyScreen.h"

namespace {

/// Wind that was blown away comes back after so many moves.
constexpr int kWindReturnMoves = 5;
/// A bug climbs over at most one cell that it cannot swap with.
constexpr int kLongestClimb = 2;

bool spreads_chocolate(const CandyCell& cell, bool include_sources) {
    // A source is recognised by its map code before the playable test, which it would not pass.
    if (cell.map == MapKind::chocolate_source) return include_sources;
    return cell.is_playable() && cell.symbol == SymbolKind::chocolate && cell.chocolate > 0;
}

}  // namespace

std::vector<CellPoint> CandyScreen::of_get_wind_from_positions() {
    // Erasing the expired counters also yields their number, so a returning wind is reported by
    // one call only. Counters 5, 2, 6 give two returns and leave just the 2.
    const size_t returning =
        std::erase_if(wind_counters, [](int moves) { return moves >= kWindReturnMoves; });
    std::vector<CellPoint> winds =
        find_playable([](const CandyCell& cell) { return cell.wind == WindState::standing; });
    // Returning winds come first, as (-1, -1) entries, since they have no cell to leave from.
    winds.insert(winds.begin(), returning, CellPoint());
    return winds;
}

std::vector<CellPoint> CandyScreen::of_get_wind_to_positions(int n) const {
    const auto takes_wind = [](const CandyCell& cell) {
        // A cell whose wind is still leaving does not qualify either.
        return cell.wind == WindState::none && !cell.has_pie_bomb();
    };
    return PF::rand_draw(find_playable(takes_wind), n);
}

bool CandyScreen::of_reset_pie_bomb_state() {
    for (const CellPoint anchor : points_) {
        if (!is_block_worn(anchor, StoneType::pie_bomb_left_bottom)) continue;
        for (const CellPoint quarter : CellPoint::get_block(anchor.row, anchor.col)) {
            at(quarter).ib_stone_ready = true;
        }
        // One block is armed per call; later ones in scan order wait.
        return true;
    }
    return false;
}

void CandyScreen::of_add_no_new_moves_count() {
    const auto counts_moves = [](const auto& cell) { return cell.ib_new && cell.ib_new_sequence; };
    for (const CellPoint point : find_playable(counts_moves)) ++at(point).new_count;
}

bool CandyScreen::is_top_cell(int row, int col) const {
    if (!is_cell(row, col)) return false;
    for (int above = row + 1; above < row_count; ++above) {
        if (is_cell(above, col)) return false;
    }
    return true;
}

std::vector<CellPoint> CandyScreen::of_get_bug_up_failing() const {
    std::vector<CellPoint> bugs;
    for (int row = bug_top_row; row >= 0; --row) {
        for (int col = 0; col < column_count; ++col) {
            if (!cells[row][col].has_climbing_bug()) continue;
            // `is_top_cell` is false off the board, so it also guards the read of `row + 1`. A bug
            // in row 7 fails when row 8 is the column's top and cannot move.
            const bool under_blocked_top =
                is_top_cell(row + 1, col) && !cells[row + 1][col].can_move();
            if (is_top_cell(row, col) || under_blocked_top) bugs.emplace_back(row, col);
        }
    }
    return bugs;
}

CellPoint CandyScreen::of_get_bug_up_to(int row, int col) const {
    if (!is_cell_symbol(row, col) || !cells[row][col].has_climbing_bug()) return {};
    // The nearest cell wins. From row 3 a bug takes row 4 if that can move, else row 5, else it
    // stays and the result is (-1, -1).
    for (int above = row + 1; above <= row + kLongestClimb; ++above) {
        if (is_valid(above, col) && cells[above][col].can_move()) return {above, col};
    }
    return {};
}

CellPoint CandyScreen::of_get_chocolate_position(bool include_sources) const {
    // A piece beside several chocolates is listed for each, and so is that much likelier.
    std::vector<CellPoint> pieces;
    std::vector<CellPoint> plain_pieces;
    for (const CellPoint source : points_) {
        if (!spreads_chocolate(at(source), include_sources)) continue;
        for (const CellPoint point : CellPoint::get_around(source.row, source.col)) {
            if (!is_valid(point) || !at(point).can_move() || !at(point).has_piece()) continue;
            pieces.push_back(point);
            // Plain pieces keep the same repeats: one beside two chocolates fills two entries, one
            // beside a single chocolate fills one.
            if (at(point).tool == ToolKind::none) plain_pieces.push_back(point);
        }
    }
    if (pieces.empty()) return {};
    return PF::rand_pick(plain_pieces.empty() ? pieces : plain_pieces);
}

std::vector<CellPoint> CandyScreen::of_get_bomb_timer_zero_position() const {
    return find_playable([](const CandyCell& cell) {
        // Below 1 rather than equal to 0, so a timer that has gone past zero still counts.
        return cell.has_color() && cell.tool == ToolKind::bomb_timer && cell.timer < 1;
    });
}
