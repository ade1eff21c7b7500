/*
 * Runs `Base64` both ways over known pairs, then feeds it malformed text. Buffers are filled with
 * '#' beforehand, so that a write in the wrong place shows.
 */
#include <gtest/gtest.h>

#include "Common/Base64.h"

using namespace std::string_literals;

TEST(Base64, EncodesAndDecodesTheStandardExamples) {
    // The last pair reaches both '+' and '/' and contains a NUL byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\xFE\0"s, "+//+AA=="},
    };
    const Base64 base64;
    for (const auto& [bytes, text] : cases) {
        unsigned long length = 99;
        // One character longer than the result: the '#' must survive, so not even a closing NUL
        // may be written.
        std::string buffer(text.size() + 1, '#');
        base64.Encode(bytes.data(), bytes.size(), buffer.data(), &length);
        EXPECT_EQ(buffer, text + "#");
        EXPECT_EQ(length, text.size());

        buffer.assign(bytes.size() + 1, '#');
        EXPECT_TRUE(base64.Decode(text.data(), text.size(), buffer.data(), &length));
        EXPECT_EQ(buffer, bytes + "#");
        EXPECT_EQ(length, bytes.size());
    }
}

TEST(Base64, RefusesMalformedTextAndWritesNothing) {
    // Covers lengths that are no multiple of four, characters outside the alphabet, and padding
    // that is misplaced or too long.
    for (const std::string text :
         {"Zm9", "Zm9vY", "Zm9vZm9\xFF", "Zm9vZm 9", "Zg==Zg==", "Zg=v", "Z===", "===="}) {
        std::string buffer(8, '#');
        unsigned long length = 99;
        EXPECT_FALSE(Base64().Decode(text.data(), text.size(), buffer.data(), &length)) << text;
        EXPECT_EQ(buffer, "########");
        EXPECT_EQ(length, 99u);
    }
}
