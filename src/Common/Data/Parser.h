#pragma once

#include <string>

/// Converts the text of a configuration cell. Blanks are never trimmed.
class Parser {
public:
    static void ParseInt(const std::string& text, int& value);
    static void ParseFloat(const std::string& text, float& value);
    static void ParseString(const std::string& text, std::string& value);

    /// False only for "0" and for "false" in any letter case; an empty cell is true.
    static void ParseBoolean(const std::string& text, bool& value);
};
