/*
 * Finds the cells a refill can leave empty by playing it out on a copy of the board. The
 * constructor groups the covers and keeps the level's own cells; `cellsLeftEmpty` then runs a
 * series of trials, each of which starts from the same filled board, takes pieces out and lets
 * `settle` alternate `spawn` and `drop` until nothing moves. The piece numbers and paths belong to
 * one trial and are rebuilt at the start of `settle`, so `spawn` and `drop` make sense only when
 * called from there.
 */
#include "harness/Refill.h"

#include <algorithm>
#include <utility>

namespace {

/// As the board view stops a fall that would not end; an ordinary board needs a small part of it.
constexpr int kMostRounds = 10000;

bool isCover(const CandyCell& cell) {
    return cell.is_playable() &&
           (cell.lock > 0 || cell.oil > 0 || cell.symbol == SymbolKind::stone ||
            cell.symbol == SymbolKind::chocolate);
}

/// A block's quarters in one cover, and every other covered cell in a cover of its own.
std::vector<Refill::Cover> coversOf(const CandyScreen& board) {
    std::vector<Refill::Cover> covers;
    std::vector<CellPoint> taken;
    for (const CellPoint point : board.find_playable(isCover)) {
        if (std::ranges::count(taken, point) > 0) continue;
        const CandyCell& cell = board.at(point);
        // Only the left bottom quarter gathers the others. This relies on the scan reaching it
        // before them, as they would otherwise already have covers of their own.
        const bool anchors = cell.has_stone(StoneType::pie_bomb_left_bottom) ||
                             cell.has_stone(StoneType::stone_20_left_bottom);
        Refill::Cover& cover = covers.emplace_back(1, point);
        if (!anchors) continue;
        for (const CellPoint quarter : CellPoint::get_block(point.row, point.col)) {
            // The block includes its anchor, which is in the cover already, and may reach past the
            // edge of the board.
            if (quarter == point || !board.is_valid(quarter)) continue;
            cover.push_back(quarter);
            taken.push_back(quarter);
        }
    }
    return covers;
}

/// A piece that any cell may hold and that can fall, with nothing over it.
CandyCell plainPiece() {
    CandyCell piece;
    piece.symbol = 0;
    return piece;
}

}  // namespace

// The trials overwrite the cells of `board_`, so the level and its covers are taken from the
// argument and kept apart as constants.
Refill::Refill(const CandyScreen& board)
    : board_(board), level_(board.cells), covers_(coversOf(board)) {}

std::vector<CellPoint> Refill::coveredCells() const {
    std::vector<CellPoint> cells;
    for (const Cover& cover : covers_) cells.insert(cells.end(), cover.begin(), cover.end());
    return cells;
}

bool Refill::holdsCannonsMouth(CellPoint point) const {
    const CandyCell& cell = level_[point.row][point.col];
    return cell.ib_new && cell.new_type != NewType::none;
}

Matrix<CandyCell> Refill::filled(const std::vector<CellPoint>& cleared) const {
    Matrix<CandyCell> cells = level_;
    for (const CellPoint point : board_.points()) {
        CandyCell& cell = cells[point.row][point.col];
        if (!cell.is_playable()) continue;
        cell.wind = WindState::none;
        // `cleared` is matched cell by cell, so to clear a block the caller has to list each of
        // its quarters.
        const bool stays = isCover(cell) && std::ranges::count(cleared, point) == 0;
        if (!stays) CandyCell::of_copy_dynamic(plainPiece(), cell);
    }
    return cells;
}

// Runs one trial with all movable pieces gone and one more for each such piece alone: up to 82
// refills on a 9 by 9 board.
std::vector<CellPoint> Refill::cellsLeftEmpty(const std::vector<CellPoint>& cleared) {
    const Matrix<CandyCell> full = filled(cleared);
    std::vector<CellPoint> empty;

    board_.cells = full;
    for (const CellPoint point : board_.points()) {
        if (board_.at(point).can_move()) board_.at(point).do_clear_symbol_for_down();
    }
    settle(empty);

    for (const CellPoint gone : board_.points()) {
        // Asks the filled board, because `board_` still shows how the previous trial ended.
        if (!full[gone.row][gone.col].can_move()) continue;
        board_.cells = full;
        board_.at(gone).do_clear_symbol_for_down();
        settle(empty);
    }
    // Several trials may note the same cell. Sorting puts the repeats side by side, which `unique`
    // needs to find them.
    std::ranges::sort(empty, {}, [](CellPoint point) { return std::pair(point.row, point.col); });
    const auto [last, end] = std::ranges::unique(empty);
    empty.erase(last, end);
    return empty;
}

void Refill::settle(std::vector<CellPoint>& empty) {
    pieces_ = PF::create_matrix(board_.row_count, board_.column_count, 0);
    // Entry 0 is a dummy, as 0 in `pieces_` means no piece. The first piece thus gets number 1,
    // which is also the index of its path.
    paths_.assign(1, {});
    for (const CellPoint point : board_.points()) {
        if (board_.at(point).has_nothing()) continue;
        pieces_[point.row][point.col] = static_cast<int>(paths_.size());
        paths_.push_back({point});
    }

    IntMatrix dry = PF::create_matrix(board_.row_count, board_.column_count, 0);
    for (int round = 0; round < kMostRounds; ++round) {
        // The single | makes both calls in each pass, where || would skip the fall whenever
        // something had spawned. A slide is tried only once straight falls have come to rest, and
        // then they get their turn again.
        bool changed = false;
        while (spawn(dry) | drop(dry, false)) changed = true;
        changed |= spawn(dry);
        changed |= drop(dry, true);
        if (!changed) break;
    }
    // Cells are added to the caller's list, not put in place of it, so that it collects the
    // results of the whole series.
    for (const CellPoint point : board_.points()) {
        if (board_.at(point).is_space() && !holdsCannonsMouth(point)) empty.push_back(point);
    }
}

bool Refill::spawn(IntMatrix& dry) {
    bool spawned = false;
    for (const CellPoint point : board_.points()) {
        CandyCell& cell = board_.at(point);
        if (!cell.ib_new || !cell.is_space() || dry[point.row][point.col] != 0) continue;
        // A spawn cell with a generator is marked dry instead of filled. The mark lasts for this
        // refill, and `drop` hands it on to the board's rule.
        if (cell.new_type != NewType::none) {
            dry[point.row][point.col] = 1;
            continue;
        }
        CandyCell::of_copy_dynamic(plainPiece(), cell);
        pieces_[point.row][point.col] = static_cast<int>(paths_.size());
        paths_.push_back({point});
        spawned = true;
    }
    return spawned;
}

/// Straight falls fill the board from the bottom; of the slides only the highest is made. A piece
/// does not come back to a cell it has left, so that a loop of portals comes to rest.
bool Refill::drop(const IntMatrix& dry, bool diagonal) {
    bool dropped = false;
    for (int i = 0; i < board_.row_count; ++i) {
        // Going up from row 0 lets a gap travel in one pass: with row 0 empty and pieces in rows 1
        // and 2, row 0 takes from row 1, which then takes from row 2.
        const int row = diagonal ? board_.row_count - 1 - i : i;
        for (int col = 0; col < board_.column_count; ++col) {
            const CellPoint to(row, col);
            const CandyCell& cell = board_.at(to);
            if (!cell.is_space() || cell.ib_new || dry[row][col] != 0) continue;

            const CellPoint from = board_.of_get_from_point(row, col, dry, diagonal);
            if (!board_.is_valid(from)) continue;
            const int piece = pieces_[from.row][from.col];
            std::vector<CellPoint>& path = paths_[piece];
            if (std::ranges::count(path, to) > 0) continue;

            // The piece must be copied before its old cell is cleared; its number moves along with
            // it and leaves 0 behind.
            CandyCell::of_copy_dynamic(board_.at(from), board_.at(to));
            board_.at(from).do_clear_symbol_for_down();
            pieces_[row][col] = std::exchange(pieces_[from.row][from.col], 0);
            path.push_back(to);
            if (diagonal) return true;
            dropped = true;
        }
    }
    return dropped;
}
