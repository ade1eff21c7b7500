/*
 * Keeps one cell's search costs, with a step costing the straight distance between two centres; a
 * reset leaves the block, position and neighbours alone.
 */
#include "services/AStarNode.h"

#include <cmath>

AStarNode::AStarNode(int row, int column, int value) : row(row), column(column) {
    of_set_value(value);
}

void AStarNode::of_reset() {
    f = g = h = kUnreached;
    parent = nullptr;
    state = State::untouched;
}

float AStarNode::of_cal_g_by_parent(const AStarNode* from) const {
    return from ? from->g + std::hypot(x - from->x, y - from->y) : kUnreached;
}

float AStarNode::of_set_parent(AStarNode* from) {
    parent = from;
    g = of_cal_g_by_parent(from);
    // `h` must be set before this sum.
    f = g + h;
    return f;
}
