/*
 * Flood fill with its own stack instead of recursion. The marks double as the record of visited
 * cells: a cell is followed only while it is marked kSameValueElsewhere.
 */
#include "services/PR.h"

#include <utility>

long PR::of_find_area(const IntMatrix& grid, long row, long column, IntMatrix& marks, long rows,
                      long columns, std::vector<engine::Vec2>& area) {
    const auto isInside = [&](long r, long c) {
        return r >= 0 && r < rows && c >= 0 && c < columns;
    };
    // Has to come before grid[row][column] is read below.
    if (!isInside(row, column)) return 0;

    marks = PF::create_matrix(rows, columns, kOtherValue);
    for (long r = 0; r < rows; ++r) {
        for (long c = 0; c < columns; ++c) {
            if (grid[r][c] == grid[row][column]) marks[r][c] = kSameValueElsewhere;
        }
    }

    area.clear();
    std::vector<std::pair<long, long>> stack{{row, column}};
    const auto follow = [&](long r, long c) {
        if (isInside(r, c) && marks[r][c] == kSameValueElsewhere) stack.emplace_back(r, c);
    };
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        stack.pop_back();
        // Several neighbours can push a cell before it is popped; this keeps it from being listed
        // twice.
        if (marks[r][c] == kInArea) continue;

        marks[r][c] = kInArea;
        area.emplace_back(r, c);
        follow(r - 1, c);
        follow(r + 1, c);
        follow(r, c - 1);
        follow(r, c + 1);
    }
    return std::ssize(area);
}
