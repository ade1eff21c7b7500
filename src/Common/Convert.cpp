#include "Common/Convert.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

int Convert::ToInt32(const std::string& text) {
    return std::atoi(text.c_str());
}

float Convert::ToFloat(const std::string& text) {
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

bool Convert::ToBoolean(const std::string& text) {
    const auto lowerCase = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return !std::ranges::equal(text, std::string_view("false"), {}, lowerCase);
}
