#include "Common/Base64.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

constexpr uint8_t kDigitCount = 64;
constexpr int kBitsPerDigit = 6;
constexpr uint8_t kNoDigit = 0xFF;

}  // namespace

Base64::Base64() {
    m_DecodeTable.fill(kNoDigit);
    for (uint8_t value = 0; value < kDigitCount; ++value) m_DecodeTable[m_Alphabet[value]] = value;
}

void Base64::Encode(const void* bytes, unsigned int count, void* out,
                    unsigned long* outLength) const {
    std::string text;
    Encode(bytes, count, text);
    *outLength = text.copy(static_cast<char*>(out), text.size());
}

void Base64::Encode(const void* bytes, unsigned int count, std::string& out) const {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t byte : std::span(static_cast<const uint8_t*>(bytes), count)) {
        bits = bits << 8 | byte;
        bitCount += 8;
        while (bitCount >= kBitsPerDigit) {
            bitCount -= kBitsPerDigit;
            text += m_Alphabet[(bits >> bitCount) % kDigitCount];
        }
    }
    if (bitCount > 0) text += m_Alphabet[(bits << (kBitsPerDigit - bitCount)) % kDigitCount];
    while (text.size() % 4 != 0) text += m_Alphabet.back();
    out = std::move(text);
}

bool Base64::Decode(const void* text, unsigned int count, void* out,
                    unsigned long* outLength) const {
    if (count % 4 != 0) return false;
    std::string_view digits(static_cast<const char*>(text), count);
    for (int padding = 0; padding < 2 && digits.ends_with(m_Alphabet.back()); ++padding) {
        digits.remove_suffix(1);
    }
    const auto isDigit = [this](uint8_t code) {
        return code < m_DecodeTable.size() && m_DecodeTable[code] != kNoDigit;
    };
    if (!std::ranges::all_of(digits, isDigit)) return false;

    *outLength = 0;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t code : digits) {
        bits = bits << kBitsPerDigit | m_DecodeTable[code];
        bitCount += kBitsPerDigit;
        if (bitCount < 8) continue;
        bitCount -= 8;
        static_cast<uint8_t*>(out)[(*outLength)++] = static_cast<uint8_t>(bits >> bitCount);
    }
    return true;
}
