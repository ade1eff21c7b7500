#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/Journey.h"

/// One picture of the tour.
struct Stop {
    std::string name;
    /// Takes a new player from the home screen to what is to be seen.
    std::function<void(Journey&)> reach;
};

const std::vector<Stop>& stops();
