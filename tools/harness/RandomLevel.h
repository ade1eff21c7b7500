#pragma once

#include <string>

/// A level text that mixes every mechanic at random, with no regard for sense: odd sizes, holes,
/// walls, loops of portals, crossing roads, wind over blocks, no spawn point, no limit. One number
/// gives one level.
std::string randomLevel(long number);
