#pragma once

#include <string>
#include <vector>

#include "Common/Node/KeyValueGroup.h"

class KeyValueGroupParser {
public:
    /// The complete groups of a custom-property text. Malformed text gives fewer, never an error.
    static std::vector<KeyValueGroup> Parse(const std::string& text);
};
