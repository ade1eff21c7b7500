/*
 * Checks that the command line parser reads its options in mixed order and refuses malformed ones
 * with a message.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    const auto line = CommandLine::parse(
        {"--size", "600x1000", "--data-dir", "saves", "--help", "--assets-dir", "art"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->size, engine::Size(600, 1000));
    EXPECT_EQ(line->dataDir, "saves");
    EXPECT_EQ(line->assetsDir, "art");
    EXPECT_TRUE(line->help);
}

TEST(CommandLine, NamesTheOptionItRefuses) {
    // A size needs two positive numbers with nothing after them, and the last case has more digits
    // than a 32-bit integer holds.
    const std::vector<std::string_view> cases[] = {
        {"--fullscreen"},
        {"saves"},
        {"--data-dir"},
        {"--assets-dir", ""},
        {"--size"},
        {"--size", "480"},
        {"--size", "480x"},
        {"--size", "0x800"},
        {"--size", "-480x800"},
        {"--size", "480x800p"},
        {"--size", "480x99999999999"},
    };
    for (const auto& arguments : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::parse(arguments, error)) << arguments.back();
        // The message begins with the first argument, which in these cases is the one at fault or
        // the option whose value is.
        EXPECT_TRUE(error.starts_with(arguments.front())) << error;
    }
}
