#pragma once

#include <string>

/// What the cipher's algorithms do to a payload, each the exact inverse of the other.
class OrvelaneDataAlgorithms {
public:
    static void Apply(const std::string& algorithm, const std::string& key, std::string& payload);
    static void Undo(const std::string& algorithm, const std::string& key, std::string& payload);
};
