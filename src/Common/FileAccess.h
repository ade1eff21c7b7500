#pragma once

#include <string>

/// Whole files by their plain file-system path.
class FileAccess {
public:
    /// False, with `content` untouched, when the file cannot be read.
    static bool ReadAll(const std::string& path, std::string& content);

    /// Writes in place, so a failure may leave part of the data: saves use
    /// `engine::files::replace`.
    static bool WriteToFile(const std::string& path, const char* data, int length);
};
