#pragma once

#include <vector>

#include "services/AStarNode.h"

/// Finds shortest paths over a grid of square or hexagon-like cells.
class AStar {
public:
    /// In the staggered kinds every other row is shifted by half a cell, giving six neighbours.
    enum Kind { kFourNeighbours, kEightNeighbours, kEvenRowsShifted, kOddRowsShifted };

    /// `values` holds at least `rows` rows of `columns` values, non-zero where a cell is blocked.
    AStar(int rows, int columns, std::vector<std::vector<int>> values, int kind);

    // Nodes point at one another.
    AStar(const AStar&) = delete;
    AStar& operator=(const AStar&) = delete;

    /// The path, goal first and start last; empty when there is none. The start may be blocked.
    std::vector<AStarNode*> of_find(int start_row, int start_column, int goal_row, int goal_column);

    bool is_valid(int row, int column) const;
    void block(int row, int column);
    void free(int row, int column);

    /// Null outside the grid.
    AStarNode* get(int row, int column);

private:
    bool is_staggered() const { return kind == kEvenRowsShifted || kind == kOddRowsShifted; }
    bool is_shifted(int row) const;

    void of_set_position(AStarNode& node) const;
    void of_set_around(AStarNode& node);
    float of_cal_h(const AStarNode& node, const AStarNode& goal) const;
    void of_find_reset_data(const AStarNode& goal);

    /// Takes the first of the cheapest nodes out of the open list and closes it.
    static AStarNode* of_get_min_f(std::vector<AStarNode*>& open);
    static void of_open_neighbours(AStarNode& current, std::vector<AStarNode*>& open);

    int kind;
    int rows;
    int columns;
    std::vector<std::vector<AStarNode>> nodes;
};
