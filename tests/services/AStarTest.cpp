/*
 * Checks the path finder against a second, slower search that shares no code with it. `stepCost`
 * derives neighbours and costs from the positions of the cells, `plainCosts` spreads them over the
 * whole grid, and `expectShortestPathsFrom` compares the result with the finder's path to every
 * cell. Further tests fix what a cost comparison cannot see: which of several equal paths is
 * taken, and what happens to cells outside the grid.
 */
#include <cmath>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "services/AStar.h"

namespace {

using Grid = std::vector<std::vector<int>>;
using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

Cells cellsOf(const std::vector<AStarNode*>& nodes) {
    Cells cells;
    for (const AStarNode* node : nodes) cells.emplace_back(node->row, node->column);
    return cells;
}

Grid openGrid(int rows, int columns) {
    return Grid(rows, std::vector<int>(columns));
}

/// The cost of a step, worked out from the geometry alone; infinite unless the cells touch.
double stepCost(int kind, Cell from, Cell to) {
    const bool staggered = kind >= AStar::kEvenRowsShifted;
    const auto x = [&](Cell cell) {
        // Cells lie 100 apart. In a staggered grid the rows whose parity equals that of `kind`
        // move half a cell to the right.
        return cell.second * 100 + (staggered && cell.first % 2 == kind % 2 ? 50 : 0);
    };
    // Staggered rows are 86.6 apart, so that a diagonal neighbour is as far away as one in the
    // same row: hypot(50, 86.6) is about 100.
    const double distance =
        std::hypot(x(to) - x(from), (to.first - from.first) * (staggered ? 86.6 : 100));
    // The limit 142 lets in a square diagonal of about 141.4, while 101 admits only steps of about
    // 100. A cell is at distance 0 from itself, which counts as a finite step and is harmless in
    // `plainCosts`.
    return distance < (kind == AStar::kEightNeighbours ? 142 : 101) ? distance : INFINITY;
}

/// Dijkstra's search: the cost of every cell that can be reached from `start`.
std::map<Cell, double> plainCosts(int kind, const Grid& grid, Cell start) {
    std::map<Cell, double> costs;
    std::multimap<double, Cell> queue = {{0, start}};
    // The front entry may be erased after the body because nothing is queued before it: new costs
    // are at least as high, and a multimap puts an equal key behind those already there.
    for (; !queue.empty(); queue.erase(queue.begin())) {
        const auto [cost, cell] = *queue.begin();
        // Entries leave the queue cheapest first, so the first cost stored for a cell is its
        // lowest and later entries are dropped.
        if (!costs.emplace(cell, cost).second) continue;
        for (int row = 0; row < std::ssize(grid); ++row) {
            for (int column = 0; column < std::ssize(grid[row]); ++column) {
                const double step = stepCost(kind, cell, {row, column});
                // Only cells being entered are tested for a block. The start is queued unchecked,
                // so it has a cost of 0 even when it is blocked.
                if (!grid[row][column] && std::isfinite(step)) {
                    queue.emplace(cost + step, Cell(row, column));
                }
            }
        }
    }
    return costs;
}

void expectShortestPathsFrom(Cell start, int kind, const Grid& grid) {
    const int rows = std::ssize(grid);
    const int columns = std::ssize(grid[0]);
    const auto costs = plainCosts(kind, grid, start);
    AStar finder(rows, columns, grid, kind);
    for (int index = 0; index < rows * columns; ++index) {
        const Cell goal(index / columns, index % columns);
        const Cells path =
            cellsOf(finder.of_find(start.first, start.second, goal.first, goal.second));
        // A path must exist exactly where the plain search arrived. This includes the start
        // itself, blocked or not.
        ASSERT_EQ(!path.empty(), costs.contains(goal));
        if (path.empty()) continue;

        double cost = 0;
        // Paths run from the goal back to the start. The loop leaves out the last cell, so a
        // blocked start is accepted.
        for (size_t step = 0; step + 1 < path.size(); ++step) {
            ASSERT_FALSE(grid[path[step].first][path[step].second]);
            cost += stepCost(kind, path[step], path[step + 1]);
        }
        ASSERT_EQ(path.front(), goal);
        ASSERT_EQ(path.back(), start);
        // Costs are compared rather than cells, since several paths can be equally short.
        ASSERT_NEAR(cost, costs.at(goal), 0.01);
    }
}

}  // namespace

TEST(AStar, CostsWhatAPlainSearchFindsOnRandomGridsOfEveryKind) {
    // The fixed seed gives the same grids on each run, so the round number in a failure is enough
    // to find its grid again.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 400; ++round) {
        const int rows = 1 + below(12);
        const int columns = 1 + below(12);
        Grid grid = openGrid(rows, columns);
        for (auto& line : grid) {
            for (int& value : line) value = below(100) < 30;
        }
        SCOPED_TRACE(round);
        // 400 rounds over four kinds give each kind 100 grids.
        expectShortestPathsFrom({below(rows), below(columns)}, round % 4, grid);
    }
}

TEST(AStar, TiesGoToTheNeighbourListedFirst) {
    AStar square(3, 3, openGrid(3, 3), AStar::kFourNeighbours);
    // Six paths of four steps are equally short here. Read from its end, the expected one moves
    // along the row first and then down, in keeping with the neighbour order checked below.
    EXPECT_EQ(cellsOf(square.of_find(0, 0, 2, 2)), (Cells{{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));

    // Indexed by kind. For kind 2, rows 0 and 2 are shifted, so their columns 0 and 1 lie at 50
    // and 150, on both sides of the middle cell at 100; column 1 is in the common list and column
    // 0 is added here. For kind 3 the middle row is shifted instead, and column 2 is added.
    const Cells diagonals[] = {
        {}, {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, {{2, 0}, {0, 0}}, {{2, 2}, {0, 2}}};
    for (int kind = 0; kind < 4; ++kind) {
        Cells expected = {{1, 2}, {1, 0}, {2, 1}, {0, 1}};
        for (const Cell& cell : diagonals[kind]) expected.push_back(cell);
        AStar finder(3, 3, openGrid(3, 3), kind);
        EXPECT_EQ(cellsOf(finder.get(1, 1)->neighbours), expected) << kind;
    }
}

TEST(AStar, CellsCanBeBlockedAndFreedBetweenSearchesButNotOutsideTheGrid) {
    AStar finder(1, 3, openGrid(1, 3), AStar::kFourNeighbours);
    finder.block(0, 1);
    EXPECT_TRUE(finder.of_find(0, 0, 0, 2).empty());

    finder.free(0, 1);
    finder.block(-1, 1);
    finder.block(0, 3);
    // All three cells are on the path again, so freeing worked and the two blocks outside the grid
    // changed nothing.
    EXPECT_EQ(finder.of_find(0, 0, 0, 2).size(), 3u);
    EXPECT_TRUE(finder.of_find(0, 0, 1, 0).empty());
    // Start and goal are equal here, which inside the grid would give a path of one cell.
    EXPECT_TRUE(finder.of_find(0, -1, 0, -1).empty());
}
