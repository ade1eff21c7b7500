#pragma once

#include <vector>

/// One cell of an `AStar` grid, with what the last search learnt about it.
class AStarNode {
public:
    enum class State { untouched, open, closed };

    /// The costs of a node that no search has reached.
    static constexpr float kUnreached = 99999.0f;

    AStarNode(int row, int column, int value);

    /// Forgets the last search.
    void of_reset();

    /// Any value but 0 blocks the cell.
    void of_set_value(int value) { blocked = value != 0; }

    /// The cost from the start when the last step is taken from `from`.
    float of_cal_g_by_parent(const AStarNode* from) const;

    /// Takes the way through `from` as the best one, and returns the new `f`.
    float of_set_parent(AStarNode* from);

    int row;
    int column;
    float f = kUnreached;  ///< g + h
    float g = kUnreached;  ///< The cost from the start.
    float h = kUnreached;  ///< The estimated cost to the goal.
    bool blocked = false;
    float x = 0;
    float y = 0;
    State state = State::untouched;
    std::vector<AStarNode*> neighbours;  ///< Blocked ones too.
    AStarNode* parent = nullptr;
};
