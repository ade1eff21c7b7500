#include "Common/Convert.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>

int Convert::ToInt32(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

float Convert::ToFloat(const std::string& text) {
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

bool Convert::ToBoolean(const std::string& text) {
    const auto lowerCase = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return !std::ranges::equal(text, std::string_view("false"), {}, lowerCase);
}
