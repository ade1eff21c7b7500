/*
 * Applies the effects of specials to the board by hitting cells or turning them into new specials.
 * do_need_tool_clearing takes one ToolNeeding and offers it to the helpers, which ignore kinds
 * that are not theirs, then spreads the damage to neighbours through do_exp_around. Lines and
 * blasts rest on hit_line and blast_area, which the swap combinations also use directly or through
 * their callers.
 */
#include "model/board/CandyScreen.h"

namespace {

// The sum yields a line piece only while the two line kinds are consecutive values, with line_row
// the lower.
int random_line() {
    return ToolKind::line_row + PF::rand_long(2);
}

/// What a fish leaves on its target.
int special_left_by(ToolDoingType fish) {
    if (fish == ToolDoingType::fish_line) return random_line();
    return fish == ToolDoingType::fish_bomb ? ToolKind::bomb : ToolKind::fish;
}

}  // namespace

// Walks outward from the origin, first against the axis and then along it. An origin off the board
// gives false and hits nothing, which do_tool_bomb_line relies on at the edges.
bool CandyScreenClear::hit_line(CellPoint origin, CellPoint axis, bool include_self) {
    if (!screen->is_valid(origin)) return false;
    for (const int sign : {-1, 1}) {
        const auto next = [=](CellPoint point) {
            return CellPoint(point.row + sign * axis.row, point.col + sign * axis.col);
        };
        for (CellPoint point = next(origin); screen->is_valid(point); point = next(point)) {
            const CandyCell& cell = screen->at(point);
            // Goods are passed over but do not stop the line.
            if (!cell.has_goods()) hit(point, ClearReason::line);
            // A move stone ends this arm after its own turn, shielding the cells behind it. The
            // opposite arm still runs.
            if (cell.symbol == SymbolKind::move_stone) break;
        }
    }
    if (include_self) hit(origin, ClearReason::line);
    return true;
}

bool CandyScreenClear::do_tool_line_row(CellPoint point, bool include_self) {
    return hit_line(point, {0, 1}, include_self);
}

bool CandyScreenClear::do_tool_line_col(CellPoint point, bool include_self) {
    return hit_line(point, {1, 0}, include_self);
}

/// The square's cells on the board, the centre among them. Goods are spared.
std::vector<CellPoint> CandyScreenClear::blast_area(CellPoint centre, int radius) const {
    std::vector<CellPoint> area;
    // Radius 1 spans up to nine cells and radius 2 up to 25. In a corner of the board radius 1
    // leaves four, less any goods.
    for (int row = centre.row - radius; row <= centre.row + radius; ++row) {
        for (int col = centre.col - radius; col <= centre.col + radius; ++col) {
            if (screen->is_valid(row, col) && !screen->cells[row][col].is_goods()) {
                area.emplace_back(row, col);
            }
        }
    }
    return area;
}

bool CandyScreenClear::do_tool_bomb(CellPoint point, bool big) {
    for (const CellPoint target : blast_area(point, big ? 2 : 1)) {
        if (target != point) hit(target, ClearReason::bomb);
    }
    return true;
}

bool CandyScreenClear::do_tool_same(const ToolNeeding& needing) {
    const ToolDoingType doing = needing.doing;
    // The range test needs same_line to lie between same and same_bomb in the enumeration, with no
    // unrelated kind among them.
    if (doing < ToolDoingType::same || doing > ToolDoingType::same_bomb) return false;

    for (const CellPoint point : needing.same_aims) {
        if (!screen->is_valid(point)) continue;
        CandyCell& cell = screen->at(point);
        if (doing == ToolDoingType::same_line) {
            // The aim is not hit here. As an active special it waits for mark_cell, which fires a
            // limited number per scan.
            cell.tool = random_line();
            cell.ib_active = true;
        } else if (doing == ToolDoingType::same_bomb && same_bomb_makes_bombs()) {
            const bool twice = screen->app_same_bomb_type == SameBombType::double_bombs;
            cell.tool = ToolKind::bomb;
            cell.tool_state = twice ? BombStage::armed : BombStage::exploding;
            cell.ib_active = true;
        } else {
            hit(point, ClearReason::same);
        }
    }
    return true;
}

bool CandyScreenClear::do_tool_fish(const ToolNeeding& needing) {
    if (!needing.is_fish()) return false;
    for (const CellPoint point : needing.points) {
        if (!screen->is_valid(point)) continue;
        hit(point, ClearReason::fish);
        // A plain fish leaves nothing behind, and a combined one only where the cell can take a
        // special. The fish_same kind leaves another fish.
        if (needing.doing == ToolDoingType::fish || !screen->at(point).can_create_tool()) continue;
        // plan_specials blanks combine on each scan, so the entry lasts no longer than that.
        screen->combine[point.row][point.col] = special_left_by(needing.doing);
        screen->fish_create_points.push_back(point);
    }
    return true;
}

bool CandyScreenClear::do_tool_bomb_line(const ToolNeeding& needing) {
    const bool rows = needing.doing == ToolDoingType::bomb_line_row;
    if (!rows && needing.doing != ToolDoingType::bomb_line_col) return false;

    const auto [row, col] = needing.p1;
    // A neighbouring line off the board is dropped by hit_line: with p1 in row 0, offset -1 asks
    // for row -1 and two rows are cleared. The origins are left out, as do_clear_bomb_line hit the
    // square around p1 during the swap.
    for (const int offset : {0, -1, 1}) {
        if (rows) {
            do_tool_line_row({row + offset, col}, false);
        } else {
            do_tool_line_col({row, col + offset}, false);
        }
    }
    return true;
}

bool CandyScreenClear::do_need_tool_clearing(const ToolNeeding& needing) {
    const ToolDoingType doing = needing.doing;
    if (doing == ToolDoingType::none) return false;

    // The origin is hit too, unless ib_wind is set.
    if (doing == ToolDoingType::line_row) do_tool_line_row(needing.p1, !needing.ib_wind);
    if (doing == ToolDoingType::line_col) do_tool_line_col(needing.p1, !needing.ib_wind);
    if (doing == ToolDoingType::bomb) do_tool_bomb(needing.p1, false);
    if (doing == ToolDoingType::bomb_bomb) do_tool_bomb(needing.p1, true);
    do_tool_same(needing);
    do_tool_fish(needing);
    do_tool_bomb_line(needing);
    // This comes last because it works from the clear records that the hits above leave behind.
    do_exp_around();
    return true;
}

bool CandyScreenClear::do_need_tool_ending(const ToolNeeding&) {
    return true;
}
