#include <gtest/gtest.h>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace files = engine::files;

TEST(Files, ReplaceMakesTheFolderAndLeavesOnlyTheNewBytes) {
    const TempDataDir folder;
    const std::string path = files::dataDir() + "new/save";
    const std::string binary("a\0b", 3);

    EXPECT_TRUE(files::replace(path, "a longer text"));
    EXPECT_TRUE(files::replace(path, binary));
    EXPECT_EQ(files::read(path), binary);
}

TEST(Files, AWriteThatFailsIsReportedAndLogged) {
    const TempDataDir folder;
    const LogCapture log;
    folder.write("file", "");

    EXPECT_FALSE(files::replace(folder.path() + "file/below", "text"));
    EXPECT_TRUE(log.contains("file/below"));
}

TEST(Files, AMissingAssetIsCountedAndNamed) {
    const LogCapture log;
    const int before = engine::assetErrorCount();

    EXPECT_FALSE(engine::readAsset("no/such.png"));
    EXPECT_EQ(engine::assetErrorCount() - before, 1);
    EXPECT_TRUE(log.contains("no/such.png"));
}
