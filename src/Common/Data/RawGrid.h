#pragma once

#include <string>
#include <vector>

using RawRow = std::vector<std::string>;

/// The cell texts of a table file, row by row and undecoded. Rows may differ in length.
using RawGrid = std::vector<RawRow>;
