#pragma once

#include <array>
#include <cstdlib>

/// A place on the board. Row 0 is the bottom row, column 0 the left one; (-1, -1) is no cell.
class CellPoint {
public:
    int row = -1;
    int col = -1;

    constexpr CellPoint() = default;
    constexpr CellPoint(int row, int col) : row(row), col(col) {}

    CellPoint of_clone() const { return *this; }
    bool operator==(const CellPoint&) const = default;

    static bool is_same(CellPoint a, CellPoint b) { return a == b; }
    static bool is_same(int row1, int col1, int row2, int col2) {
        return is_same({row1, col1}, {row2, col2});
    }

    /// The two share a side.
    static bool is_near(CellPoint a, CellPoint b) {
        return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
    }
    static bool is_near(int row1, int col1, int row2, int col2) {
        return is_near({row1, col1}, {row2, col2});
    }

    /// The two share a side or a corner.
    static bool is_near_8direct(CellPoint a, CellPoint b) {
        return a != b && std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1;
    }
    static bool is_near_8direct(int row1, int col1, int row2, int col2) {
        return is_near_8direct({row1, col1}, {row2, col2});
    }

    /// Right, left, above, below, whether on the board or not.
    static std::array<CellPoint, 4> get_around(int row, int col) {
        return {{{row, col + 1}, {row, col - 1}, {row + 1, col}, {row - 1, col}}};
    }

    /// The quarters of the 2 × 2 block anchored at its lower left, clockwise from the anchor.
    static std::array<CellPoint, 4> get_block(int row, int col) {
        return {{{row, col}, {row + 1, col}, {row + 1, col + 1}, {row, col + 1}}};
    }
};
