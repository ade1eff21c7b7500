#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/base/Geometry.h"

/// A strip of digit pictures, named like its file.
struct NumberStyle {
    std::string_view name;
    engine::Size cell;
    char first = '0';

    /// The style of that name; the last one of the table stands for every other name.
    static const NumberStyle& find(std::span<const NumberStyle> table, std::string_view name) {
        return *std::find_if(table.begin(), table.end() - 1,
                             [name](const NumberStyle& style) { return style.name == name; });
    }
};
