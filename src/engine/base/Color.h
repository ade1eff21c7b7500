#pragma once

#include <algorithm>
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

/// The colour `progress` of the way from one to the other. An overshoot stops at the ends.
constexpr Color mix(Color from, Color to, float progress) {
    const auto channel = [share = std::clamp(progress, 0.f, 1.f)](float a, float b) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is no constexpr
        return static_cast<std::uint8_t>(a + (b - a) * share + 0.5f);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            channel(from.a, to.a)};
}

constexpr Color kWhite{255, 255, 255};
constexpr Color kGrey{166, 166, 166};
constexpr Color kBlack{0, 0, 0};

}  // namespace engine
