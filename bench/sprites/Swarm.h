#pragma once

#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

/// The picture that every contender draws: sprites of one sheet, each swinging to and fro.
namespace swarm {

constexpr int kSprites = 2000;
constexpr engine::Size kScreen{480, 800};
constexpr int kFrameSide = 32;
constexpr int kFramesAcross = 8;
constexpr int kSheetSide = kFrameSide * kFramesAcross;
constexpr engine::Vec2 kSwing{40, 30};
constexpr float kSwingSeconds = 1;

/// A disc of another colour in each frame.
inline engine::Image sheet() {
    auto image = engine::Image::filled(kSheetSide, kSheetSide, {0, 0, 0, 0});
    for (int y = 0; y < kSheetSide; ++y) {
        for (int x = 0; x < kSheetSide; ++x) {
            const engine::Vec2 inFrame(x % kFrameSide, y % kFrameSide);
            if (distance(inFrame, {kFrameSide / 2, kFrameSide / 2}) > kFrameSide / 2 - 2) continue;
            image.at(x, y) = {std::uint8_t(x), std::uint8_t(y), 200};
        }
    }
    return image;
}

inline engine::Rect frameOf(int sprite) {
    return {sprite % kFramesAcross * kFrameSide,
            sprite / kFramesAcross % kFramesAcross * kFrameSide, kFrameSide, kFrameSide};
}

/// Where a sprite's lower-left corner starts.
inline engine::Vec2 homeOf(int sprite) {
    return {sprite * 37 % 400, sprite * 101 % 730};
}

inline engine::Vec2 swingAt(double seconds) {
    const double phase = std::remainder(seconds / kSwingSeconds, 2);
    return kSwing * static_cast<float>(std::abs(phase));
}

}  // namespace swarm
