#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "harness/TempDir.h"

/// Stands in for the asset package for as long as it lives, with some of the files replaced.
class AlteredPackage {
public:
    AlteredPackage() : original_(engine::files::assetsDir()) {
        using std::filesystem::copy_options;
        std::filesystem::copy(original_, folder_.path(),
                              copy_options::recursive | copy_options::create_symlinks);
        engine::files::setAssetsDir(folder_.path());
    }
    ~AlteredPackage() { engine::files::setAssetsDir(original_); }

    void replace(const std::string& name, std::string_view text) {
        const std::string path = engine::files::assetsDir() + name;
        std::filesystem::remove(path);
        engine::files::replace(path, text);
    }

private:
    std::string original_;
    TempDir folder_;
};
