/*
 * Pins down the cipher's file format byte by byte, then checks that decryption undoes encryption
 * and which headers it accepts. `encrypt` gives the tests a whole file, header included, for a
 * given algorithm, key and text.
 */
#include <gtest/gtest.h>

#include "Common/Data/OrvelaneDataDecryption.h"
#include "Common/Data/OrvelaneDataEncryption.h"

using namespace std::string_literals;
using Cipher = OrvelaneDataCryptBase;

namespace {

// 31 characters of magic and 33 NULs make 64 bytes.
const std::string kHeader = "Orvelane Encryption v2014.11.28" + std::string(33, '\0');

std::string encrypt(const std::string& algorithm, const std::string& key, const std::string& text) {
    OrvelaneDataEncryption cipher;
    cipher.SetAlgorithm(algorithm);
    cipher.SetKey(key);
    // Old content in the output must be replaced, not appended to.
    std::string file = "replaced";
    cipher.Encrypt(text, file);
    return file;
}

}  // namespace

TEST(Cipher, WritesTheHeaderAndTheKnownBytesOfEachAlgorithm) {
    const std::string key = "\x7F\x7F";  // Sums to 0xFE, so the counting mask wraps.
    const std::string text = "\x00\x01\x02\x03"s;

    // With no algorithm the text follows the header unchanged.
    EXPECT_EQ(encrypt("", key, text), kHeader + text);
    // The key's sum 0xFE is XORed into every byte: 0x01 becomes 0xFF.
    EXPECT_EQ(encrypt("\xBC\xF2\xB5\xA5\xD2\xEC\xBB\xF2", key, text), kHeader + "\xFE\xFF\xFC\xFD");
    // Here the mask grows by one per byte, through 0xFE, 0xFF, 0x00 and 0x01, so 0x02 stays 0x02.
    EXPECT_EQ(encrypt("\xD2\xEC\xBB\xF2\xC0\xDB\xBC\xD3", key, text), kHeader + "\xFE\xFE\x02\x02");
    // XOR with 1, swap the ends, add 1 to the first byte, add the offset 0x5B to all.
    EXPECT_EQ(encrypt("Orvelane\xCB\xE3\xB7\xA8"s + "1", "", text), kHeader + "\x5E\x5B\x5E\x5C");
    // Key bytes count as signed, so those from 0x80 up lower the sum.
    EXPECT_EQ(Cipher::GetKeyInt("A\xFF\x80"), 65 - 1 - 128);
}

TEST(Cipher, TheStreamOfAlgorithm1StepsFasterEvery256Bytes) {
    // This key makes the mask and the marks 0, so that a payload of zeros shows the bare stream.
    const std::string key = "\x0F\xF0";
    // Long enough to see the step wrap: it becomes 256 after position 65,280 and 1 after position
    // 65,536.
    const std::string zeros(70'000, '\0');
    const std::string stream = encrypt(Cipher::kAlgorithm1, key, zeros).substr(kHeader.size());

    int running = 0;
    int step = 0;
    for (size_t position = 0; position < stream.size(); ++position) {
        ASSERT_EQ(stream[position], static_cast<char>(key[position % 2] + running + 0x5B))
            << position;
        running += 1 + step;
        // Changes after `running` has used the old step, so `running` goes 0, 1, 3, 5 and climbs
        // by 3 from position 257 on.
        if (position % 256 == 0) step = step == 256 ? 1 : step + 1;
    }
}

TEST(Cipher, DecipheringGivesBackEveryPayload) {
    for (const char* algorithm :
         {Cipher::kAlgorithm1, Cipher::kSimpleXor, Cipher::kAccumulatingXor, "unknown"}) {
        for (const char* key : {"", "AB0123456789", "\xFF\x80"}) {
            OrvelaneDataDecryption cipher;
            cipher.SetAlgorithm(algorithm);
            cipher.SetKey(key);
            // Tries each length from 0 to 599, which takes algorithm 1 past two changes of step.
            for (std::string text; text.size() < 600; text += static_cast<char>(text.size() * 7)) {
                std::string plain = "replaced";
                ASSERT_TRUE(cipher.Decrypt(encrypt(algorithm, key, text), plain));
                ASSERT_EQ(plain, text);
            }
        }
    }
}

TEST(Cipher, OnlyTheMagicAndItsNulMakeAHeader) {
    const auto changedAt = [](size_t place) { return std::string(kHeader).replace(place, 1, "?"); };
    // Bytes 0 to 30 are the magic and byte 31 its NUL; from byte 32 on the content is free, but
    // all 64 bytes must be present. A refused file leaves the output alone.
    const std::pair<std::string, bool> cases[] = {
        {kHeader, true},       {changedAt(32), true},  {kHeader.substr(0, 63), false},
        {changedAt(0), false}, {changedAt(30), false}, {changedAt(31), false},
    };
    for (const auto& [file, isEnciphered] : cases) {
        std::string plain = "untouched";
        EXPECT_EQ(OrvelaneDataDecryption().Decrypt(file, plain), isEnciphered) << file;
        EXPECT_EQ(plain, isEnciphered ? "" : "untouched");
    }
}
