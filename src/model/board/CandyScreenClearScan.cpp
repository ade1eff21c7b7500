/*
 * Scans the board for pieces that go without a combination, and plans the specials their runs
 * leave behind. do_clear_by_status works on a colour matrix of its own: it marks waiting specials,
 * exits and matches, then blanks the unmarked cells. plan_specials reads what remains and writes
 * the new specials into screen->combine, blanking cells as they are used. swap_points, filled by
 * do_clear, steers a special towards the cell the player moved.
 */
#include <algorithm>

#include "model/board/CandyScreen.h"

namespace {

/// Specials that were set off fire a few at a time, so that the player can follow.
constexpr int kFiredPerScan = 2;
// With five active specials waiting and nothing else clearing them, scans fire 3 and 2 after a
// win, against 2, 2 and 1 before it.
constexpr int kFiredPerScanAfterWin = 3;

constexpr int kShortestRun = 3;
constexpr size_t kLineRun = 4;
constexpr size_t kSameRun = 5;
constexpr size_t kSquareCells = 4;

// Also what color_at gives outside the matrix, so a run ends at the board's edge just as at a
// blanked cell.
constexpr int kUsedUp = -1;

constexpr CellPoint kRightward(0, 1);
constexpr CellPoint kUpward(1, 0);

int color_at(const IntMatrix& matrix, int row, int col) {
    const bool inside =
        row >= 0 && row < std::ssize(matrix) && col >= 0 && col < std::ssize(matrix[row]);
    return inside ? matrix[row][col] : kUsedUp;
}

/// How many cells of the start's colour follow it in one direction. The start has a colour.
int count_alike(const IntMatrix& matrix, CellPoint start, int up, int right) {
    // A start holding kUsedUp would equal the answer color_at gives beyond the edge, and the loop
    // would run on without end. Callers therefore rule out negative colours first.
    const int color = matrix[start.row][start.col];
    int steps = 1;
    while (color_at(matrix, start.row + steps * up, start.col + steps * right) == color) ++steps;
    return steps - 1;
}

// Both counts leave out the start, hence the 1: two alike on one side and one on the other make a
// run of 4.
int run_length(const IntMatrix& matrix, CellPoint start, CellPoint axis) {
    return count_alike(matrix, start, -axis.row, -axis.col) + 1 +
           count_alike(matrix, start, axis.row, axis.col);
}

/// The start, then the run's cells against the axis, then those along it, each side outward.
std::vector<CellPoint> run_through(const IntMatrix& matrix, CellPoint start, CellPoint axis) {
    std::vector<CellPoint> run{start};
    for (const int sign : {-1, 1}) {
        const int up = sign * axis.row;
        const int right = sign * axis.col;
        const int count = count_alike(matrix, start, up, right);
        for (int steps = 1; steps <= count; ++steps) {
            run.emplace_back(start.row + steps * up, start.col + steps * right);
        }
    }
    return run;
}

void use_up(IntMatrix& matrix, const std::vector<CellPoint>& run) {
    for (const auto [row, col] : run) matrix[row][col] = kUsedUp;
}

}  // namespace

int CandyScreenClear::do_clear_auto() {
    do_clear_by_status();
    do_exp_around();
    // Counted afresh here because do_exp_around adds marks after the status scan.
    return screen->of_count_clearing();
}

int CandyScreenClear::do_clear_by_status() {
    IntMatrix matrix = screen->of_get_color_matrix();
    int may_fire = screen->ib_finish ? kFiredPerScanAfterWin : kFiredPerScan;
    int count = 0;
    // Rows are taken from the top down, so when more specials wait than may fire, the upper ones
    // go first.
    for (int row = row_count - 1; row >= 0; --row) {
        for (int col = 0; col < column_count; ++col) {
            mark_cell(matrix, {row, col}, may_fire);
            mark_finished_stone_20({row, col});
            if (screen->cell_clears[row][col].reasons.empty()) {
                // An unmatched cell belongs to no run of three, so blanking it during the scan
                // cannot shorten a run that later cells still need.
                matrix[row][col] = kUsedUp;
            } else {
                ++count;
            }
        }
    }
    plan_specials(matrix);
    return count;
}

// The order of the cases matters: the firing budget is charged only in the first. An active
// special beyond the budget can still go by force, by leaving as goods, or as part of a match.
// Only the match case records a colour, which is what stone 20 neighbours look for.
void CandyScreenClear::mark_cell(const IntMatrix& matrix, CellPoint point, int& may_fire) {
    const CandyCell& cell = screen->at(point);
    const bool can_fire = cell.has_piece() && cell.ib_clearable;
    if (can_fire && cell.ib_active && may_fire > 0) {
        --may_fire;
        hit(point, ClearReason::normal);
    } else if ((can_fire && cell.ib_active_force) || (cell.ib_exit && cell.has_goods())) {
        hit(point, ClearReason::normal);
    } else if (of_match(matrix, point.row, point.col)) {
        hit(point, ClearReason::normal);
        screen->clear_at(point).of_push_normal_color(cell.symbol);
    }
}

void CandyScreenClear::mark_finished_stone_20(CellPoint anchor) {
    if (!screen->is_block_worn(anchor, StoneType::stone_20_left_bottom)) return;
    for (const CellPoint quarter : CellPoint::get_block(anchor.row, anchor.col)) {
        screen->at(quarter).ib_stone_ready = true;
        hit(quarter, ClearReason::stone_20_done);
    }
}

/// The rarer special comes first and uses up its cells, so that no run leaves two.
void CandyScreenClear::plan_specials(IntMatrix& matrix) {
    // Plans of the previous scan are dropped first, as the passes below write only the cells that
    // gain a special.
    for (std::vector<int>& row : screen->combine) std::ranges::fill(row, ToolKind::none);

    std::vector<CellPoint> marked;
    for (const CellPoint point : screen->points()) {
        // The list is taken once and shared by all four passes. A cell used up by an earlier pass
        // stays in it, and each pass skips it on finding no colour.
        if (matrix[point.row][point.col] >= 0) marked.push_back(point);
    }
    // A run of five goes here as a whole, so the last pass, which would accept it as a run of at
    // least four, no longer sees it.
    for (const auto [row, col] : marked) of_match_combine_same_line(matrix, row, col, kMakeSame);
    for (const auto [row, col] : marked) of_match_combine_bomb(matrix, row, col);
    for (const auto [row, col] : marked) of_match_combine_fish(matrix, row, col);
    for (const auto [row, col] : marked) of_match_combine_same_line(matrix, row, col, kMakeLine);
}

bool CandyScreenClear::of_match(const IntMatrix& matrix, int row, int col) const {
    if (color_at(matrix, row, col) < 0) return false;
    return run_length(matrix, {row, col}, kRightward) >= kShortestRun ||
           run_length(matrix, {row, col}, kUpward) >= kShortestRun ||
           of_match_box4(matrix, row, col).size() == kSquareCells;
}

std::vector<CellPoint> CandyScreenClear::of_match_box4(const IntMatrix&, int, int) const {
    return {};
}

std::vector<CellPoint> CandyScreenClear::of_match_box4_left_down(const IntMatrix& matrix, int row,
                                                                 int col, int color) const {
    const auto square = CellPoint::get_block(row, col);
    for (const CellPoint point : square) {
        // The board test must precede the matrix lookup. One cell that fails empties the whole
        // answer.
        if (!screen->is_valid(point) || matrix[point.row][point.col] != color) return {};
    }
    return {square.begin(), square.end()};
}

// The horizontal run is tried first, and one success ends the call. The whole run is used up, even
// when it is longer than the mode asks for.
bool CandyScreenClear::of_match_combine_same_line(IntMatrix& matrix, int row, int col, int mode) {
    if (color_at(matrix, row, col) < 0) return false;

    for (const CellPoint axis : {kRightward, kUpward}) {
        const std::vector<CellPoint> run = run_through(matrix, {row, col}, axis);
        if (run.size() < (mode == kMakeLine ? kLineRun : kSameRun)) continue;
        // A line piece clears across the run that made it.
        const int line = axis == kRightward ? ToolKind::line_col : ToolKind::line_row;
        place_special(matrix, run, mode == kMakeLine ? line : ToolKind::same);
        return true;
    }
    return false;
}

// Only starts within a horizontal run succeed; cells of the upright arm fail here and are covered
// when the row's cells get their turn. With row 2 filled in columns 1 to 3 and column 3 in rows 2
// to 4, the start (2, 1) finds the crossing (2, 3), and the bomb goes there whatever was swapped.
bool CandyScreenClear::of_match_combine_bomb(IntMatrix& matrix, int row, int col) {
    if (color_at(matrix, row, col) < 0) return false;
    const std::vector<CellPoint> across = run_through(matrix, {row, col}, kRightward);
    if (std::ssize(across) < kShortestRun) return false;

    for (const CellPoint crossing : across) {
        if (run_length(matrix, crossing, kUpward) < kShortestRun) continue;
        // The upright run must be read before the row is blanked, since both share the crossing
        // and run_through needs a coloured start.
        use_up(matrix, run_through(matrix, crossing, kUpward));
        use_up(matrix, across);
        screen->combine[crossing.row][crossing.col] = ToolKind::bomb;
        return true;
    }
    return false;
}

bool CandyScreenClear::of_match_combine_fish(IntMatrix& matrix, int row, int col) {
    const std::vector<CellPoint> square = of_match_box4(matrix, row, col);
    if (square.size() != kSquareCells) return false;
    place_special(matrix, square, ToolKind::fish);
    return true;
}

// Folds the run through of_set_combine_position to choose one cell. If every cell already holds a
// tool, place keeps its default value, and dropping the special then relies on that value being
// off the board.
void CandyScreenClear::place_special(IntMatrix& matrix, const std::vector<CellPoint>& run,
                                     int tool) {
    use_up(matrix, run);
    CellPoint place;
    for (const CellPoint cell : run) of_set_combine_position(place, cell);
    if (screen->is_valid(place)) screen->combine[place.row][place.col] = tool;
}

// Keeps the more recently swapped of point and cell, and takes cell when neither was swapped. For
// a run over columns 2 to 5 in that order, without tools, the special lands in column 5; if column
// 3 was swapped last, it lands there.
void CandyScreenClear::of_set_combine_position(CellPoint& point, CellPoint cell) const {
    if (!screen->is_valid(cell) || screen->at(cell).of_get_tool() > ToolKind::none) return;
    const auto newest =
        std::find_if(swap_points.rbegin(), swap_points.rend(),
                     [&](CellPoint swapped) { return swapped == point || swapped == cell; });
    if (newest == swap_points.rend() || *newest == cell) point = cell;
}
