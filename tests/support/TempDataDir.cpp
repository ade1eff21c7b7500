/*
 * Points the engine's save folder at a temporary folder as soon as one is made, and lets a test
 * read, write and list files there.
 */
#include "support/TempDataDir.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/base/Files.h"

TempDataDir::TempDataDir() {
    engine::files::setDataDir(path());
}

std::string TempDataDir::read(const std::string& name) const {
    return engine::files::read(path() + name).value_or("");
}

void TempDataDir::write(const std::string& name, std::string_view bytes) const {
    // ASSERT_TRUE returns from this function only, so after a failed write the caller goes on.
    ASSERT_TRUE(engine::files::replace(path() + name, bytes));
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}
