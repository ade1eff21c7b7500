#pragma once

#include <string>

/// Reads the data files of the package.
class DataReader {
public:
    /// The file's bytes; empty when it cannot be found or read.
    static std::string GetString(const std::string& path);
};
