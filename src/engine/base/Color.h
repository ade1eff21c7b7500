#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and alpha from 0 to 255; white unless told otherwise.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// This colour tinted by another, channel by channel.
    constexpr Color operator*(Color tint) const {
        return {product(r, tint.r), product(g, tint.g), product(b, tint.b), product(a, tint.a)};
    }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }

private:
    static constexpr std::uint8_t product(unsigned x, unsigned y) {
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    }
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kGrey{166, 166, 166};
constexpr Color kBlack{0, 0, 0};

}  // namespace engine
