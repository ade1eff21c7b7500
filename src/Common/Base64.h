#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The Base64 encoding of RFC 4648, with the standard alphabet and no line breaks.
class Base64 {
public:
    Base64();
    virtual ~Base64() = default;

    /// Writes four characters for every three bytes or part of three, and no closing NUL.
    void Encode(const void* bytes, unsigned int count, void* out, unsigned long* outLength) const;
    void Encode(const void* bytes, unsigned int count, std::string& out) const;

    /// False, with nothing written, unless the text is whole groups of four digits, the last of
    /// which may end in padding.
    bool Decode(const void* text, unsigned int count, void* out, unsigned long* outLength) const;

private:
    /// The 64 digits, then the padding character.
    std::string m_Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

    /// A digit's value by its character code.
    std::array<uint8_t, 128> m_DecodeTable;
};
