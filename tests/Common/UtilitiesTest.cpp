/*
 * Covers the string, conversion, file and timing helpers, mostly with edge cases: empty pieces,
 * embedded zero bytes, paths that cannot be read or written, and time spent asleep. The file tests
 * work in a temporary folder of their own.
 */
#include <chrono>
#include <ctime>
#include <thread>

#include <gtest/gtest.h>

#include "Common/Convert.h"
#include "Common/ElapsedTime.h"
#include "Common/FileAccess.h"
#include "Common/StringHelper.h"
#include "harness/TempDir.h"

TEST(StringHelper, SplitKeepsEmptyPiecesButALastOne) {
    const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
        {"a,,b", ",", {"a", "", "b"}}, {",a", ",", {"", "a"}}, {"a,", ",", {"a"}},
        {"a,,", ",", {"a", ""}},       {"", ",", {}},          {"ab", "", {"ab"}},
        {"a:::b", "::", {"a", ":b"}},
    };
    for (const auto& [text, separator, expected] : cases) {
        // The old entry shows that Split replaces what the vector held.
        std::vector<std::string> pieces = {"left over"};
        StringHelper::Split(text, separator, pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(StringHelper, ReplaceChangesOnlyTheFirstOccurrence) {
    EXPECT_EQ(StringHelper::Replace("xax", "x", "yy"), "yyax");
    EXPECT_EQ(StringHelper::Replace("xax", "b", "y"), "xax");
}

TEST(Convert, OnlyTheWordFalseIsFalse) {
    EXPECT_FALSE(Convert::ToBoolean("fAlSe"));
    // The comparison ignores case but not spaces, so "false " with its trailing space is true.
    for (const char* text : {"0", "no", "", "false "})
        EXPECT_TRUE(Convert::ToBoolean(text)) << text;
}

TEST(FileAccess, ReadsBackExactlyWhatWasWrittenLast) {
    const TempDir folder;
    const std::string path = folder.path() + "file";
    std::string content;

    EXPECT_TRUE(FileAccess::WriteToFile(path, "a longer text", 13));
    // The length counts, not the terminator: three bytes are a, zero and b. The shorter write must
    // also leave nothing of the longer text behind.
    EXPECT_TRUE(FileAccess::WriteToFile(path, "a\0bc", 3));
    EXPECT_TRUE(FileAccess::ReadAll(path, content));
    EXPECT_EQ(content, std::string("a\0b", 3));
}

TEST(FileAccess, AFailedReadOrWriteIsReported) {
    const TempDir folder;
    std::string content = "untouched";

    EXPECT_FALSE(FileAccess::ReadAll(folder.path() + "missing", content));
    EXPECT_FALSE(FileAccess::ReadAll(folder.path(), content));
    EXPECT_EQ(content, "untouched");
    EXPECT_FALSE(FileAccess::WriteToFile(folder.path() + "no/folder", "a", 1));
    // This device opens normally and refuses the data with a full-disk error, so the write has to
    // be checked and not just the opening.
    EXPECT_FALSE(FileAccess::WriteToFile("/dev/full", "a", 1));
}

TEST(ElapsedTime, CountsMillisecondsOfWorkButNotOfSleep) {
    ElapsedTime time;
    const std::clock_t end = std::clock() + CLOCKS_PER_SEC / 10;
    while (std::clock() < end) continue;
    // The loop burns 100 ms of processor time, and the range of 99 to 151 leaves room for
    // overshoot. Any whole number from 100 to 151 has three digits.
    EXPECT_NEAR(time.GetElapsed(), 125, 26);
    EXPECT_EQ(time.GetElapsedString().size(), 3u);

    time.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LT(time.GetElapsed(), 50);
}
