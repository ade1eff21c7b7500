/*
 * Decides what a swap would do and carries it out. of_get_action names the outcome, from a table
 * of special pairs first and from a trial match second, and do_clear resets the clearing state,
 * runs that action and spreads the damage. The same decision, with its movement checks turned on,
 * finds a move to suggest in of_get_help_points.
 */
#include <utility>

#include "model/board/CandyScreen.h"

namespace {

/// Both line pieces combine alike.
constexpr int kLine = ToolKind::line_row;

// The tools are compared with what combining_tool returns, so a line piece must be entered as
// kLine. The order within a pair is free, because combination_of tries both ways round.
struct Combination {
    int tool1;
    int tool2;
    ClearAction action;
};

/// Two fish make no combination.
constexpr Combination kCombinations[] = {
    {kLine, kLine, ClearAction::line_line},
    {ToolKind::bomb, kLine, ClearAction::bomb_line},
    {ToolKind::bomb, ToolKind::bomb, ClearAction::bomb_bomb},
    {ToolKind::same, kLine, ClearAction::same_line},
    {ToolKind::same, ToolKind::bomb, ClearAction::same_bomb},
    {ToolKind::same, ToolKind::same, ClearAction::same_same},
    {ToolKind::fish, kLine, ClearAction::fish_line},
    {ToolKind::fish, ToolKind::bomb, ClearAction::fish_bomb},
    {ToolKind::fish, ToolKind::same, ClearAction::fish_same},
    {ToolKind::wheel, kLine, ClearAction::wheel_line},
    {ToolKind::wheel, ToolKind::bomb, ClearAction::wheel_bomb},
    {ToolKind::wheel, ToolKind::same, ClearAction::wheel_same},
    {ToolKind::wheel, ToolKind::fish, ClearAction::wheel_fish},
    {ToolKind::wheel, ToolKind::wheel, ClearAction::wheel_wheel},
};

/// A special that is already going off combines like a plain piece.
int combining_tool(const CandyCell& cell) {
    const int tool = cell.of_get_tool();
    if (cell.ib_active) return ToolKind::none;
    // A bomb at any other stage is already spent as a partner, even if it is not flagged active.
    if (tool == ToolKind::bomb && cell.tool_state != BombStage::armed) return ToolKind::none;
    return ToolKind::is_line(tool) ? kLine : tool;
}

/// What `piece` does with `partner`. The partner may have an answer where this has none.
ClearAction combination_of(const CandyCell& piece, const CandyCell& partner) {
    const int tool = combining_tool(piece);
    if (tool == ToolKind::none) return ClearAction::none;

    const int partner_tool = combining_tool(partner);
    for (const auto& [tool1, tool2, action] : kCombinations) {
        if (tool == tool1 && partner_tool == tool2) return action;
        if (tool == tool2 && partner_tool == tool1) return action;
    }
    // Reached when no pair fits, as with a plain or already active partner. A partner without a
    // colour gives the same piece and the wheel nothing to work on.
    if (partner.of_get_color() < 0) return ClearAction::none;
    if (tool == ToolKind::same) return ClearAction::same;
    return tool == ToolKind::wheel ? ClearAction::wheel : ClearAction::none;
}

}  // namespace

ClearAction CandyScreenClear::of_get_action(int row1, int col1, int row2, int col2) const {
    IntMatrix colors = screen->of_get_color_matrix();
    return of_get_action(row1, col1, row2, col2, colors, false);
}

// The matrix must match the board before the swap. With check set, pieces that cannot move and
// bars between the cells rule the swap out; without it, only the outcome is judged.
ClearAction CandyScreenClear::of_get_action(int row1, int col1, int row2, int col2,
                                            IntMatrix& matrix, bool check) const {
    // This must stay ahead of the lookups below, which index the board directly.
    // of_get_help_points relies on it when it asks about partners beyond the edge.
    if (!are_neighbours({row1, col1}, {row2, col2})) return ClearAction::none;
    const CandyCell& a = screen->cells[row1][col1];
    const CandyCell& b = screen->cells[row2][col2];
    if (check && (!a.can_move() || !b.can_move() || of_exists_bar(row1, col1, row2, col2))) {
        return ClearAction::none;
    }

    if (const ClearAction action = combination_of(a, b); action != ClearAction::none) return action;
    // Needed when the special is the second piece: a plain a gives none above, while b as a same
    // piece answers here.
    if (const ClearAction action = combination_of(b, a); action != ClearAction::none) return action;

    std::swap(matrix[row1][col1], matrix[row2][col2]);
    const bool matches = of_match(matrix, row1, col1) || of_match(matrix, row2, col2);
    // The exchange is undone before returning, so a caller can use one matrix for many pairs.
    std::swap(matrix[row1][col1], matrix[row2][col2]);
    return matches ? ClearAction::normal : ClearAction::none;
}

bool CandyScreenClear::are_neighbours(CellPoint first, CellPoint second) const {
    return are_on_board(first, second) && CellPoint::is_near(first, second);
}

// Cells that are not neighbours count as barred. Only the first cell's own flags are read, so a
// bar blocks both directions only if both cells carry it.
bool CandyScreenClear::of_exists_bar(int row1, int col1, int row2, int col2) const {
    if (!are_neighbours({row1, col1}, {row2, col2})) return true;
    const CandyCell& cell = screen->cells[row1][col1];
    if (row1 != row2) return row2 < row1 ? cell.ib_bar_down : cell.ib_bar_up;
    return col2 < col1 ? cell.ib_bar_left : cell.ib_bar_right;
}

// Returns the number of cells being cleared, or 0 when the action is none, a cell is off the board
// or the action fails.
int CandyScreenClear::do_clear(CellPoint first, CellPoint second, ClearAction action) {
    if (action == ClearAction::none || !are_on_board(first, second)) return 0;

    // The swap is noted before the action runs, because plan_specials looks it up when placing new
    // specials. second goes in last and so wins if both cells lie in one run.
    swap_points.push_back(first);
    swap_points.push_back(second);
    screen->tool_needings.clear();
    screen->wheel_needings.clear();
    // Old records must be gone before the action, or do_exp_around would spread their damage again
    // and the count would include them.
    do_remove_clear_status_all();

    if (!run_action(first, second, action)) return 0;
    do_exp_around();
    return screen->of_count_clearing();
}

bool CandyScreenClear::run_action(CellPoint first, CellPoint second, ClearAction action) {
    // do_tool_same asks the same question when the queued entry is handled, so the answer has to
    // stay the same in between. If true, both pieces are spent and the aims become bombs; if
    // false, the bomb turns into a same piece and the aims are simply hit.
    const bool makes_bombs = same_bomb_makes_bombs();
    // clang-format off
    switch (action) {
        case ClearAction::none:        return false;
        // This reads the board as it stands and ignores the two cells, so the pieces must already
        // have changed places for the match to be found.
        case ClearAction::normal:      do_clear_by_status(); return true;
        case ClearAction::line_line:   return do_clear_line_line(first, second);
        case ClearAction::bomb_bomb:   return do_clear_bomb_bomb(first, second);
        case ClearAction::bomb_line:   return do_clear_bomb_line(first, second);
        case ClearAction::same:        return do_clear_same(first, second);
        case ClearAction::same_line:   return do_clear_same_line(first, second);
        case ClearAction::same_bomb:   return makes_bombs ? do_clear_same_bomb2(first, second)
                                                          : do_clear_same_bomb(first, second);
        case ClearAction::same_same:   return do_clear_same_same(first, second);
        case ClearAction::fish_same:   return do_clear_fish_same(first, second);
        case ClearAction::fish_line:   return do_clear_fish_line(first, second);
        case ClearAction::fish_bomb:   return do_clear_fish_bomb(first, second);
        case ClearAction::wheel:       return do_clear_wheel(first, second);
        case ClearAction::wheel_line:  return do_clear_wheel_line(first, second);
        case ClearAction::wheel_bomb:  return do_clear_wheel_bomb(first, second);
        case ClearAction::wheel_same:  return do_clear_wheel_same(first, second);
        case ClearAction::wheel_fish:  return do_clear_wheel_fish(first, second);
        case ClearAction::wheel_wheel: return do_clear_wheel_wheel(first, second);
    }
    // clang-format on
    return false;
}

// Points already set for help come first, then those of a lesson, then the first workable move on
// the board. The result is empty when no move exists.
std::vector<CellPoint> CandyScreenClear::of_get_help_points() const {
    if (screen->ib_help && !screen->help_points.empty()) return screen->help_points;

    const std::vector<CellPoint>& lesson = screen->helping_magic_gaming_points;
    if (!screen->helping_magic_gaming.empty() && !lesson.empty()) {
        // A lesson with a single point is returned as that point twice, so the answer still holds
        // two entries.
        return lesson.size() == 1 ? std::vector(2, lesson.front()) : lesson;
    }

    IntMatrix colors = screen->of_get_color_matrix();
    for (const auto [row, col] : screen->points()) {
        // Looking right and up is enough, since every neighbouring pair is met once from its left
        // or lower cell.
        for (const CellPoint partner : {CellPoint(row, col + 1), CellPoint(row + 1, col)}) {
            const ClearAction action =
                of_get_action(row, col, partner.row, partner.col, colors, true);
            if (action != ClearAction::none) return {{row, col}, partner};
        }
    }
    return {};
}
