/*
 * Mirrors the asset folder in a temporary one, with real directories and a symbolic link for each
 * file, and points the engine at the mirror until destruction.
 */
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
        namespace fs = std::filesystem;
        // The walk yields a folder before its contents, so the parent of a link exists by the time
        // the link is made.
        for (const auto& entry : fs::recursive_directory_iterator(original_)) {
            const fs::path link = folder_.path() / entry.path().lexically_relative(original_);
            if (entry.is_directory()) {
                fs::create_directory(link);
            } else {
                fs::create_symlink(fs::absolute(entry.path()), link);
            }
        }
        engine::files::setAssetsDir(folder_.path());
    }
    ~AlteredPackage() { engine::files::setAssetsDir(original_); }

    void replace(const std::string& name, std::string_view text) {
        const std::string path = engine::files::assetsDir() + name;
        // With the link gone, the new text cannot be written through it into the real package.
        std::filesystem::remove(path);
        engine::files::replace(path, text);
    }

private:
    std::string original_;
    TempDir folder_;
};
