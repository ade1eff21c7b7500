/*
 * Lets the pieces fall after a clear and decides what comes next. do_down_exec settles the whole
 * fall in the board's data first, noting each piece's way in its down_path, and only then starts
 * the movements. do_down_step2 waits until they have landed, then starts a tool, a cascade or the
 * phase after a move, or else goes on to the win or the next turn. The pass and drop counters are
 * shared by the steps of one fall and bound its length.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "model/progress/CandyManager.h"
#include "panel/BoardSprites.h"
#include "panel/EffectGame.h"
#include "panel/PanelGame.h"

namespace {

/// For one whole fall; an ordinary board needs a small part of each.
constexpr int kMostPasses = 10000;
constexpr int kMostDrops = 50000;

constexpr float kLandingPollSeconds = 0.05f;
constexpr float kCascadeDelay = 0.05f;

/// Notes the corners of a piece's way from one cell to another. The destination is added last.
void extend_path(SpriteCandy& piece, CellPoint from, CellPoint to) {
    std::vector<CellPoint>& path = piece.down_path;
    const CellPoint last = path.empty() ? CellPoint() : path.back();
    // Corners are not noted twice. A piece falling from row 5 to 4 to 3 notes 5 and then 4; a
    // fresh piece already has its spawn cell in the path.
    if (last != from) path.push_back(from);
    if (from.row <= to.row || std::abs(from.col - to.col) != 1) return;

    // A slide that drops more than one row enters the new column one row down. From (6, 2) to (4,
    // 3) the entry is (5, 3); from (5, 2) to (4, 3) it is the destination itself and is left out.
    const CellPoint entry(from.row - 1, to.col);
    if (entry != to && entry != last) path.push_back(entry);
    if (piece.spawn_order > 0) path.push_back(from);
}

}  // namespace

void PanelGame::do_down() {
    do_down_exec();
    do_down_step2();
}

void PanelGame::do_down_exec() {
    do_down_exec_clear_down_path();
    // Both tables last for one fall: created counts the pieces each cell has made, exhausted marks
    // generators that had nothing to give.
    IntMatrix created = PF::create_matrix(screen->row_count, screen->column_count, 0);
    IntMatrix exhausted = created;
    fall_passes_left_ = kMostPasses;
    fall_drops_left_ = kMostDrops;
    // Straight falls run until they stop, then a single slide is tried. That slide may open a way
    // for more straight falls, so both repeat until neither changes the board or a limit is used
    // up.
    for (bool changed = true; changed;) {
        changed = do_down_exec_find_path(created, exhausted, false, false);
        changed |= do_down_exec_find_path(created, exhausted, true, false);
    }

    // Fast means that no piece has more than one point noted, so none goes further than one step.
    // This has to be worked out before the loop below adds the destinations.
    const bool fast = std::ranges::all_of(screen->points(), [this](CellPoint point) {
        return !candy_at(point) || candy_at(point)->down_path.size() <= 1;
    });
    for (const CellPoint point : screen->points()) {
        SpriteCandy* const piece = candy_at(point);
        // A piece that did not move has no path and gets no action.
        if (!piece || piece->down_path.empty()) continue;
        piece->down_path.push_back(point);
        piece->do_down_path(fast);
    }
}

// Must come before the passes: drop_piece refuses cells already in a path, so points left from the
// last fall would block moves.
void PanelGame::do_down_exec_clear_down_path() {
    for (const CellPoint point : screen->points()) {
        if (candy_at(point)) candy_at(point)->of_clear_down_info();
    }
}

bool PanelGame::do_down_exec_find_path(IntMatrix& created, IntMatrix& exhausted, bool diagonal,
                                       bool flag) {
    bool changed = false;
    // The limits are checked between passes, so one pass may still take the drop count below 0.
    while (fall_passes_left_ > 0 && fall_drops_left_ > 0) {
        --fall_passes_left_;
        const bool spawned = spawn_pieces(created, exhausted);
        const bool dropped = drop_pieces(exhausted, diagonal, flag);
        changed |= spawned || dropped;
        // A diagonal call ends after one pass; a straight one goes on until a pass neither spawns
        // nor drops.
        if (diagonal || (!spawned && !dropped)) break;
    }
    return changed;
}

bool PanelGame::spawn_pieces(IntMatrix& created, IntMatrix& exhausted) {
    bool spawned = false;
    for (const auto [row, col] : screen->points()) {
        CandyCell& cell = screen->cells[row][col];
        if (!cell.ib_new || !cell.is_space() || exhausted[row][col] != 0) continue;

        const std::optional<CandyCell> fresh = g->of_create_cell_new(row, col);
        if (!fresh || fresh->has_nothing()) {
            // The generator is not asked again in this fall, which lets the passes come to an end.
            exhausted[row][col] = 1;
            continue;
        }
        spawned = true;
        ++created[row][col];
        // The content must be in the cell before its sprite is built and then read back from
        // candy_sprites.
        CandyCell::of_copy_dynamic(*fresh, cell);
        of_init_symbol_single(row, col);
        if (SpriteCandy* const piece = candy_sprites[row][col]) {
            piece->down_path.emplace_back(row, col);
            // Counts from 1, so the third piece from this cell in one fall gets 3.
            piece->spawn_order = created[row][col];
            piece->spawn_row = row;
            piece->spawn_col = col;
        }
    }
    return spawned;
}

/// Straight falls fill the board from the bottom; of the slides only the highest is made.
bool PanelGame::drop_pieces(const IntMatrix& exhausted, bool diagonal, bool flag) {
    bool dropped = false;
    for (int i = 0; i < screen->row_count; ++i) {
        // Going up from row 0 lets a gap travel in one pass: row 0 takes from row 1, which is then
        // empty and takes from row 2. Slides start at the top, so with 9 rows they look at row 8
        // first.
        const int row = diagonal ? screen->row_count - 1 - i : i;
        for (int col = 0; col < screen->column_count; ++col) {
            const CandyCell& cell = screen->cells[row][col];
            // Generator cells are filled by spawn_pieces alone.
            if (!cell.is_space() || cell.ib_new || exhausted[row][col] != 0) continue;

            const CellPoint from = screen->of_get_from_point(row, col, exhausted, diagonal, flag);
            if (!screen->is_valid(from) || !drop_piece(from, {row, col})) continue;
            // One slide only, so that straight falls get their turn before the next one.
            if (diagonal) return true;
            dropped = true;
        }
    }
    return dropped;
}

/// A piece does not return to a cell it has left in this fall, so a loop of portals comes to rest.
bool PanelGame::drop_piece(CellPoint from, CellPoint to) {
    SpriteCandy* const piece = candy_at(from);
    if (piece && std::ranges::count(piece->down_path, to) > 0) return false;

    --fall_drops_left_;
    // The content is copied before the source is emptied, and the sprite moves with it, so the
    // source is left with neither. A cell without a sprite can still pass its content on.
    CandyCell::of_copy_dynamic(screen->at(from), screen->at(to));
    screen->at(from).do_clear_symbol_for_down();
    candy_at(to) = std::exchange(candy_at(from), nullptr);
    if (piece) extend_path(*piece, from, to);
    // A cover that lay over the empty cell has gone with the rest of its content.
    board_sprites::discard(oil_sprites[to.row][to.col]);
    board_sprites::discard(lock_sprites[to.row][to.col]);
    return true;
}

void PanelGame::do_down_step2() {
    if (is_downing()) {
        after(kLandingPollSeconds, [this] { do_down_step2(); });
        return;
    }
    // The order matters: tools go before cascades, and cascades before the phase after the move.
    // Each one that starts ends this call, and the win is tested only once nothing more is under
    // way.
    if (do_tool_need_doing(true) != 0) {
        clear_after(EffectGame::kFishSeconds);
        return;
    }
    if (start_cascade() || start_after_move_phase()) return;

    // Once set, the flag stays up, so later falls in the bonus go straight to do_finish_succ
    // without testing the target.
    if (!ib_succ_reached && target->is_passed()) {
        ib_succ_reached = screen->ib_finish = true;
        target->cascade_count = 0;
    }
    if (ib_succ_reached) {
        do_finish_succ();
    } else {
        do_finish_down();
    }
}

/// A cascade that changed nothing would come again without end, so none follows it.
bool PanelGame::start_cascade() {
    for (const CellPoint point : screen->points()) screen->at(point).ib_clearable = true;
    ++target->cascade_count;
    // With the flag down, a clear that starts raises it. If it is still up at the next call, the
    // last cascade changed nothing: no clear is tried, the flag drops and the fall ends.
    ib_cascade_idle_ = !ib_cascade_idle_ && clear_matches_after(kCascadeDelay);
    return ib_cascade_idle_;
}
