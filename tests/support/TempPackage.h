#pragma once

#include <string>

#include "engine/base/Files.h"
#include "support/TempDataDir.h"

/// An empty folder that is the save folder and, for as long as it lives, the asset package too.
class TempPackage : public TempDataDir {
public:
    TempPackage() { engine::files::setAssetsDir(path()); }
    ~TempPackage() { engine::files::setAssetsDir(original_); }

private:
    std::string original_ = engine::files::assetsDir();
};
