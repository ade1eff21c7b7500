/*
 * Builds a grid of linked nodes once and then runs A* searches over it. Each search first wipes
 * the costs and parents of the whole grid, then keeps closing the cheapest open node and opening
 * its neighbours until the goal is closed or nothing is left. The path is read back through the
 * parent links, which is why it starts at the goal. Step costs and estimates both come from the
 * nodes' positions, so these must share one scale.
 */
#include "services/AStar.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr float kCellSize = 100.0f;

/// Puts the cells of a shifted row one cell size from their neighbours in the next row.
constexpr float kRowSpacing = 86.6f;

float centre_of(int index) {
    return (static_cast<float>(index) + 0.5f) * kCellSize;
}

}  // namespace

AStar::AStar(int rows, int columns, std::vector<std::vector<int>> values, int kind)
    : kind(kind), rows(rows), columns(columns) {
    for (int row = 0; row < rows; ++row) {
        auto& line = nodes.emplace_back();
        for (int column = 0; column < columns; ++column) {
            line.emplace_back(row, column, values[row][column]);
        }
    }
    // Neighbours are stored as pointers into `nodes`, so all the nodes must exist first, and the
    // vectors must not grow afterwards.
    for (auto& line : nodes) {
        for (AStarNode& node : line) {
            of_set_position(node);
            of_set_around(node);
        }
    }
}

// The nodes returned belong to the grid, and the next search overwrites their costs and parents.
std::vector<AStarNode*> AStar::of_find(int start_row, int start_column, int goal_row,
                                       int goal_column) {
    AStarNode* start = get(start_row, start_column);
    AStarNode* goal = get(goal_row, goal_column);
    if (!start || !goal) return {};
    // Needs its own answer, because a goal without a parent means "no path" below.
    if (start == goal) return {start};

    of_find_reset_data(*goal);
    start->f = start->g = start->h = 0;
    start->state = AStarNode::State::open;
    std::vector<AStarNode*> open = {start};
    while (!open.empty()) {
        AStarNode* current = of_get_min_f(open);
        // The search stops when the goal is closed, not when it is first opened, as a cheaper way
        // to it may turn up in between.
        if (current == goal) break;
        of_open_neighbours(*current, open);
    }

    // A blocked goal is never opened, so it ends here as well.
    if (!goal->parent) return {};
    std::vector<AStarNode*> path;
    for (AStarNode* node = goal; node; node = node->parent) path.push_back(node);
    return path;
}

bool AStar::is_valid(int row, int column) const {
    return row >= 0 && row < rows && column >= 0 && column < columns;
}

void AStar::block(int row, int column) {
    if (AStarNode* node = get(row, column)) node->blocked = true;
}

void AStar::free(int row, int column) {
    if (AStarNode* node = get(row, column)) node->blocked = false;
}

AStarNode* AStar::get(int row, int column) {
    return is_valid(row, column) ? &nodes[row][column] : nullptr;
}

bool AStar::is_shifted(int row) const {
    return kind == (row % 2 == 0 ? kEvenRowsShifted : kOddRowsShifted);
}

// In a staggered grid a neighbour in the next row is 50 across and 86.6 along, about 100 away like
// one in the same row. In the square kinds x follows the row and y the column.
void AStar::of_set_position(AStarNode& node) const {
    if (is_staggered()) {
        node.x = centre_of(node.column) + (is_shifted(node.row) ? kCellSize / 2 : 0);
        node.y = static_cast<float>(node.row) * kRowSpacing + kCellSize / 2;
    } else {
        node.x = centre_of(node.row);
        node.y = centre_of(node.column);
    }
}

void AStar::of_set_around(AStarNode& node) {
    const auto add = [&](std::initializer_list<std::pair<int, int>> offsets) {
        for (const auto& [row_offset, column_offset] : offsets) {
            AStarNode* neighbour = get(node.row + row_offset, node.column + column_offset);
            if (neighbour) node.neighbours.push_back(neighbour);
        }
    };
    add({{0, 1}, {0, -1}, {1, 0}, {-1, 0}});
    if (kind == kEightNeighbours) add({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    if (is_staggered()) {
        // A shifted cell in column 3 touches columns 3 and 4 of the rows beside it, an unshifted
        // one columns 3 and 2.
        const int side = is_shifted(node.row) ? 1 : -1;
        add({{1, side}, {-1, side}});
    }
}

float AStar::of_cal_h(const AStarNode& node, const AStarNode& goal) const {
    const float u = std::abs(goal.x - node.x);
    const float v = std::abs(goal.y - node.y);
    if (is_staggered()) return std::hypot(u, v);
    if (kind != kEightNeighbours) return u + v;
    const auto [shorter, longer] = std::minmax(u, v);
    // Diagonal steps cover the shorter side and straight ones the rest: 300 by 100 gives 200 +
    // 141.4 = 341.4.
    return longer - shorter + std::hypot(shorter, shorter);
}

void AStar::of_find_reset_data(const AStarNode& goal) {
    for (auto& line : nodes) {
        for (AStarNode& node : line) {
            node.of_reset();
            node.h = of_cal_h(node, goal);
        }
    }
}

AStarNode* AStar::of_get_min_f(std::vector<AStarNode*>& open) {
    // The list is unsorted and searched in full each time, so a node's `f` may change while it is
    // open. It must not be empty.
    const auto cheapest = std::ranges::min_element(open, {}, &AStarNode::f);
    AStarNode* node = *cheapest;
    open.erase(cheapest);
    node->state = AStarNode::State::closed;
    return node;
}

void AStar::of_open_neighbours(AStarNode& current, std::vector<AStarNode*>& open) {
    for (AStarNode* next : current.neighbours) {
        if (next->blocked || next->state == AStarNode::State::closed) continue;
        if (next->state == AStarNode::State::untouched) {
            next->of_set_parent(&current);
            next->state = AStarNode::State::open;
            open.push_back(next);
        } else if (next->g > next->of_cal_g_by_parent(&current)) {
            next->of_set_parent(&current);
        }
    }
}
