/*
 * Answers where a cell gets its next piece from and which colours it may be given. For refills,
 * of_get_from_point tries the portals of the cell first, then lets look_up scan the column, and
 * find_slide uses the closing row found there for diagonal moves. The colour functions strike out
 * colours that would complete a run of three. None of these methods changes the board.
 */
#include <algorithm>
#include <numeric>

#include "model/board/CandyScreen.h"

namespace {

/// What an empty cell sees when it looks up its column: a piece that can fall into it, something
/// that closes the column, or neither.
struct ViewUp {
    // At most one of the two is set. With closing_row left at -1, find_slide has no row to try.
    CellPoint piece;
    int closing_row = -1;
};

bool has_blocked_portal(const CandyScreen& screen, const CandyCell& cell) {
    return std::ranges::any_of(cell.from_points, [&](CellPoint source) {
        return screen.is_valid(source) && screen.at(source).is_static_to_down();
    });
}

ViewUp look_up(const CandyScreen& screen, CellPoint from, const IntMatrix& closed) {
    for (int row = from.row + 1; row < screen.row_count; ++row) {
        const CandyCell& above = screen.cells[row][from.col];
        // An empty spawn point with a positive entry in `closed` closes the column as a static
        // cell does. Without this test the cells below it would see an open column and never be
        // offered a slide.
        const bool has_run_dry = above.ib_new && above.has_nothing() && closed[row][from.col] > 0;
        if (above.is_static_to_down() || has_run_dry) return {.closing_row = row};
        if (screen.at(from).can_down_from(above, FallFrom::above)) return {{row, from.col}};
        // Only the top row is asked about portals, once the scan has found neither a piece nor a
        // closed cell on the way up.
        if (row == screen.row_count - 1 && has_blocked_portal(screen, above)) {
            return {.closing_row = row};
        }
    }
    return {};
}

/// The highest piece that can slide into the column below its closing row, left before right.
CellPoint find_slide(const CandyScreen& screen, CellPoint to, int closing_row) {
    // Each source lies one row above the cell it enters. With a closing row of 5 and a target in
    // row 2, sources in rows 5, 4 and 3 are tried for entries in rows 4, 3 and 2.
    for (int row = closing_row; row > to.row; --row) {
        const CandyCell& entry = screen.cells[row - 1][to.col];
        const auto can_slide = [&](CellPoint source, FallFrom direction) {
            return screen.is_valid(source) && entry.can_down_from(screen.at(source), direction);
        };
        if (can_slide({row, to.col - 1}, FallFrom::above_left)) return {row, to.col - 1};
        if (can_slide({row, to.col + 1}, FallFrom::above_right)) return {row, to.col + 1};
    }
    return {};
}

std::vector<int> colors_below(int color_count) {
    std::vector<int> colors(color_count);
    std::iota(colors.begin(), colors.end(), 0);
    return colors;
}

}  // namespace

bool CandyScreen::can_move_path(const std::vector<CellPoint>& path) const {
    return path.size() >= 2 && std::ranges::all_of(path, [this](CellPoint point) {
               return is_valid(point) && at(point).can_move();
           });
}

CellPoint CandyScreen::of_get_from_point(int row, int col, const IntMatrix& closed, bool diagonal,
                                         bool) const {
    if (!is_valid(row, col)) return {};
    // Portals win over the column in both modes, and the first source that can move is taken.
    for (const CellPoint source : cells[row][col].from_points) {
        if (is_valid(source) && at(source).can_move_except_bar()) return source;
    }
    const ViewUp view = look_up(*this, {row, col}, closed);
    // A diagonal request ignores a piece found straight above and returns an empty point unless
    // the column is closed.
    return diagonal ? find_slide(*this, {row, col}, view.closing_row) : view.piece;
}

std::vector<CellPoint> CandyScreen::of_get_adjust_arrays_random() const {
    const std::vector<CellPoint> pieces = find_playable([](const CandyCell& cell) {
        // The range test relies on the numeric order of the ToolKind constants, so a kind added
        // between these two would be drawn as well.
        return cell.can_move() && cell.has_piece() && cell.tool >= ToolKind::none &&
               cell.tool <= ToolKind::add5moves;
    });
    return PF::rand_draw(pieces, std::ssize(pieces));
}

int CandyScreen::of_get_rand_symbol(int row, int col) const {
    const auto symbol = [&](int up, int right) {
        const CellPoint point(row + up, col + right);
        return is_valid(point) ? at(point).symbol : SymbolKind::empty;
    };
    std::vector<int> colors = colors_below(color_count);
    for (const auto [up, right] : CellPoint::get_around(0, 0)) {
        const int neighbour = symbol(up, right);
        // Two equal cells in a row, or one on either side, would make three with this cell. If the
        // two cells to the left both hold 2, or the left and right ones do, 2 is struck out.
        if (neighbour == symbol(2 * up, 2 * right) || neighbour == symbol(-up, -right)) {
            std::erase(colors, neighbour);
        }
    }

    // Used only when all colours are struck out, in which case a run is accepted.
    const int fallback = PF::rand_long(color_count);
    return colors.empty() ? fallback : PF::rand_pick(colors);
}

IntMatrix CandyScreen::of_get_symbol_matrix_random() const {
    IntMatrix matrix = PF::create_matrix(row_count, column_count, -1);
    for (const auto [row, col] : points_) {
        std::vector<int> colors = colors_below(color_count);
        std::ranges::reverse(colors);
        // Cells are filled from the bottom row up and from left to right, so only the two below
        // and the two to the left can be set already. At most two colours are struck out, and as
        // color_count is at least 3, one remains.
        if (row >= 2 && matrix[row - 1][col] == matrix[row - 2][col]) {
            std::erase(colors, matrix[row - 1][col]);
        }
        if (col >= 2 && matrix[row][col - 1] == matrix[row][col - 2]) {
            std::erase(colors, matrix[row][col - 1]);
        }
        if (!colors.empty()) matrix[row][col] = PF::rand_pick(colors);
    }
    return matrix;
}
