#pragma once

#include <string>

/// Lenient conversions of text: whatever follows a number is ignored, and no number gives 0.
class Convert {
public:
    /// A number that is too large gives the type's limit.
    static int ToInt32(const std::string& text);
    static float ToFloat(const std::string& text);

    /// False only for "false" in any letter case; even "0" and the empty text are true.
    static bool ToBoolean(const std::string& text);
};
