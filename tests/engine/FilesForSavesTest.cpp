/*
 * Checks that a save is read within a size limit and that one refused survives under another name.
 * A test puts something at a path, has it refused or distrusted, and then calls replace, which
 * moves the old thing aside before the new bytes take its place. The suffix of the copy tells the
 * reason: .damaged, .unreadable or .incomplete.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "PeakMemory.h"
#include "engine/base/Files.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace files = engine::files;
namespace fs = std::filesystem;

TEST(FilesForSaves, AFileUpToTheLimitReadsWholeAndALargerOneIsKeptAsideUnread) {
    const TempDataDir folder;
    const std::string path = folder.path() + "save";
    folder.write("save", "12345");
    EXPECT_EQ(files::readSave(path, 5), "12345");
    EXPECT_FALSE(files::readSave(folder.path() + "missing", 5));

    const LogCapture log;
    // The limit itself still passes: five bytes are read with 5 and refused with 4.
    EXPECT_FALSE(files::readSave(path, 4));
    EXPECT_TRUE(files::replace(path, "new"));
    EXPECT_EQ(files::read(path + ".damaged"), "12345");
    EXPECT_TRUE(log.contains(path + " is larger than 4 bytes, more than its owner ever writes; " +
                             "it is kept as " + path + ".damaged"))
        << log.text();
    EXPECT_FALSE(fs::exists(path + ".damaged.2"));
}

TEST(FilesForSaves, AHugeFileTakesNoMemory) {
    const TempDataDir folder;
    const std::string path = folder.path() + "save";
    folder.write("save", "");
    constexpr std::uintmax_t kHuge = 512u << 20;
    fs::resize_file(path, kHuge);  // Sparse: it takes no room.
    const long before = peakMemory();

    EXPECT_FALSE(files::readSave(path, 1 << 20));
    // The bound is an eighth of the file's size, so a reader that loaded the file before checking
    // its length would go over it.
    EXPECT_LT(peakMemory() - before, 64L << 20);
    EXPECT_TRUE(files::replace(path, "new"));
    EXPECT_EQ(fs::file_size(path + ".damaged"), kHuge);
}

TEST(FilesForSaves, WhatCannotBeReadIsStillToldAsUnreadable) {
    const TempDataDir folder;
    const std::string path = folder.path() + "save";
    fs::create_directory(path);

    EXPECT_FALSE(files::readSave(path, 5));
    EXPECT_TRUE(files::replace(path, "new"));
    EXPECT_TRUE(fs::is_directory(path + ".unreadable"));
}

TEST(FilesForSaves, AnIncompleteFileIsKeptAsideUnderANameOfItsOwn) {
    const TempDataDir folder;
    const std::string path = folder.path() + "save";
    folder.write("save", "[a]1[a]");
    const LogCapture log;

    files::distrustAsIncomplete(path, "lacks some of what the game always writes");
    EXPECT_TRUE(files::replace(path, "[a]1[a][b]2[b]"));
    // The first replace used up the distrust, so this one overwrites a good save without keeping
    // it.
    EXPECT_TRUE(files::replace(path, "[a]1[a][b]3[b]"));
    EXPECT_EQ(files::read(path + ".incomplete"), "[a]1[a]");
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    EXPECT_EQ(log.text(), path + " lacks some of what the game always writes; it is kept as " +
                              path + ".incomplete\n");
}
