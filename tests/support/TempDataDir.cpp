#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include "engine/base/Files.h"

TempDataDir::TempDataDir() {
    engine::files::setDataDir(path());
}

std::string TempDataDir::read(const std::string& name) const {
    return engine::files::read(path() + name).value_or("");
}

void TempDataDir::write(const std::string& name, std::string_view bytes) const {
    ASSERT_TRUE(engine::files::replace(path() + name, bytes));
}
