/*
 * Plays a swap through on a copy of the board, to tell what it clears without touching the level.
 * After the swap, rounds of applying hits and running the effects they set off alternate until no
 * effect is left or the limit is reached, and then the pieces drop once. Effects that depend on
 * chance are not played but added up as blind hits. Matches that form after the drop are not
 * followed.
 */
#include "harness/Forecast.h"

#include <string>
#include <utility>

namespace {

/// A player follows a chain of specials no further than this.
constexpr int kMostSteps = 4;

// The pieces that an effect clears as a rule.
constexpr int kFishHits = 2;
constexpr int kLoadedFishHits = 10;
constexpr int kSameHits = 12;
constexpr int kWheelHits = 20;
constexpr int kLoadedWheelHits = 50;

// Relies on the fish actions standing together in the enumeration, from fish_same to fish_bomb.
bool launchesFish(ClearAction action) {
    return action >= ClearAction::fish_same && action <= ClearAction::fish_bomb;
}

}  // namespace

// The rules work on the copy, so copy_ has to exist before rules_ is bound to it.
Forecast::Forecast(const CandyScreen& board)
    : copy_(board),
      rules_(*copy_.screen_clear),
      noneClosed_(PF::create_matrix(board.row_count, board.column_count, 0)) {}

// The board must have the size of the one given to the constructor, because only its cells are
// copied. Changes and blind hits start afresh, so one forecast can serve many swaps.
void Forecast::run(const CandyScreen& board, CellPoint from, CellPoint to, ClearAction action) {
    copy_.cells = board.cells;
    changes_.clear();
    blindHits_ = 0;

    start(from, to, action);
    for (int step = 0; step < kMostSteps && applyHits(); ++step) runEffects();
    dropPieces();
}

void Forecast::start(CellPoint from, CellPoint to, ClearAction action) {
    CandyCell::do_exchange(copy_.at(from), copy_.at(to));
    rules_.swap_points.clear();
    if (launchesFish(action)) {
        // The rules would draw the fish's target.
        rules_.do_clear(from, to, ClearAction::normal);
        // Both pieces are used up by the launch, so their cells are emptied here.
        copy_.at(from).symbol = copy_.at(to).symbol = SymbolKind::empty;
        blindHits_ += kLoadedFishHits;
        return;
    }
    rules_.do_clear(from, to, action);
    if (action == ClearAction::same_same) {
        for (const CellPoint aim : copy_.same_same_needing.aims) {
            copy_.clear_at(aim).reasons.push_back(ClearReason::same);
        }
    }
}

/// One clear step. True when it leaves an effect to follow.
bool Forecast::applyHits() {
    for (const CellPoint point : copy_.points()) {
        CandyCellClear& record = copy_.clear_at(point);
        if (record.reasons.empty()) continue;

        CandyCell& cell = copy_.at(point);
        Change& change = changes_.emplace_back(Change{cell.of_clone(), {}});
        cell.do_clear(record);
        // Recorded before a new special is created on the cell, so the piece that was matched
        // there still counts as cleared.
        change.after = cell.of_clone();
        // Without the reset the next round would hit this cell again for the same reasons.
        record.of_reset();
        noteEffect(point, ToolNeeding::effect_of_hit(change.before, cell));
        // The colour comes from the state before the hit, which may have removed the piece. Taking
        // the entry out of combine makes the special only once.
        cell.of_create_tool(change.before.of_get_color(),
                            std::exchange(copy_.combine[point.row][point.col], ToolKind::none));
    }
    return !copy_.tool_needings.empty();
}

void Forecast::noteEffect(CellPoint point, ToolDoingType doing) {
    if (doing == ToolDoingType::fish) {
        blindHits_ += kFishHits;
    } else if (doing == ToolDoingType::same) {
        blindHits_ += kSameHits;
    } else if (doing >= ToolDoingType::wheel) {
        // Every kind from wheel upwards lands here, so the order of the enumeration matters: wheel
        // itself counts 20, those after it 50.
        blindHits_ += doing == ToolDoingType::wheel ? kWheelHits : kLoadedWheelHits;
    } else if (doing != ToolDoingType::none) {
        copy_.tool_needings.emplace_back(doing).p1 = point;
    }
}

void Forecast::runEffects() {
    // The list is taken out first, so that effects queued meanwhile do not disturb this loop and
    // wait for the next round.
    for (ToolNeeding& needing : std::exchange(copy_.tool_needings, {})) {
        if (needing.doing == ToolDoingType::same_line) {
            // The rules would draw each line's direction.
            for (const CellPoint aim : needing.same_aims) {
                // The cell's parity stands in for chance, so a forecast can be repeated: row 2,
                // column 4 gives line_row, and column 5 the kind after it.
                copy_.at(aim).tool = ToolKind::line_row + (aim.row + aim.col) % 2;
                copy_.at(aim).ib_active = true;
            }
            continue;
        }
        rules_.do_need_tool_clearing(needing);
        if (needing.turn_for_second_blast()) rules_.do_need_tool_clearing(needing);
    }

    // Specials that are about to go off do so where they are now.
    for (const CellPoint point : copy_.points()) {
        CandyCell& cell = copy_.at(point);
        if (!cell.ib_active) continue;
        cell.ib_clearable = true;
        copy_.clear_at(point).reasons.push_back(ClearReason::normal);
    }
}

void Forecast::dropPieces() {
    for (const auto [row, col] : copy_.points()) {
        CandyCell& cell = copy_.cells[row][col];
        if (!cell.is_space() || cell.ib_new) continue;
        const CellPoint from = copy_.of_get_from_point(row, col, noneClosed_, false);
        // No new pieces are made up, so a cell that nothing can fall into stays empty.
        if (!copy_.is_valid(from)) continue;
        CandyCell::of_copy_dynamic(copy_.at(from), cell);
        copy_.at(from).do_clear_symbol_for_down();
    }
}
