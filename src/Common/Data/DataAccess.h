#pragma once

#include <string>

#include "engine/base/Files.h"

/// Where the player's data is kept.
class DataAccess {
public:
    /// The writable folder, ending in a path separator.
    static std::string GetDataDirPath() { return engine::files::dataDir(); }
};
