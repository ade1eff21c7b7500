#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "services/PF.h"

/// Finds regions of a grid.
class PR {
public:
    // The marks of `of_find_area`.
    static constexpr int kSameValueElsewhere = 0;
    static constexpr int kInArea = 2;
    static constexpr int kOtherValue = 3;

    /// Lists as (row, column), depth first, the cells joined to the start cell through its value,
    /// and returns how many they are. A start outside the grid gives 0 and changes nothing.
    static long of_find_area(const IntMatrix& grid, long row, long column, IntMatrix& marks,
                             long rows, long columns, std::vector<engine::Vec2>& area);
};
