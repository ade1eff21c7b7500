#pragma once

#include <string>

/// A new, empty folder that is removed with its contents when this object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// Ends in "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
