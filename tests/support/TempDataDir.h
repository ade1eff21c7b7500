#pragma once

#include <set>
#include <string>
#include <string_view>

#include "harness/TempDir.h"

/// Gives a test a save folder of its own.
class TempDataDir : public TempDir {
public:
    TempDataDir();

    /// The bytes of a save file; empty when it is not there.
    std::string read(const std::string& name) const;
    void write(const std::string& name, std::string_view bytes) const;
};

/// The names of what a folder holds.
std::set<std::string> namesIn(const std::string& folder);
