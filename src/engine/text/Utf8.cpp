#include "engine/text/Utf8.h"

#include <bit>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;
/// By the length of a sequence: anything less has a shorter form, and is forbidden in this one.
constexpr char32_t kLeastCharacter[] = {0, 0, 0x80, 0x800, 0x10000};

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const int length = leadingOnes(text.front());
    char32_t character = text.front() & (0x7f >> length);
    text.remove_prefix(1);
    if (length == 0) return character;
    if (length == 1 || length > 4) return kReplacement;

    for (int taken = 1; taken < length; ++taken) {
        if (text.empty() || leadingOnes(text.front()) != 1) return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool valid = character >= kLeastCharacter[length] && character <= kLastCharacter;
    return valid ? character : kReplacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine
