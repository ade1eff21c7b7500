#pragma once

#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/scene/Sprite.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace engine

/// Graphics cards round differently, by a step or two.
MATCHER_P(LooksLike, color, "") {
    constexpr int kTolerance = 2;
    return std::abs(arg.r - color.r) <= kTolerance && std::abs(arg.g - color.g) <= kTolerance &&
           std::abs(arg.b - color.b) <= kTolerance;
}

MATCHER_P2(IsAbout, x, y, "") {
    return engine::distance(arg, engine::Vec2(x, y)) < 0.01f;
}

/// A sprite of an image made by the test.
inline engine::Sprite* spriteOf(const engine::Image& image) {
    auto* const texture =
        engine::Texture::create({image.width, image.height}, [image] { return image; });
    return engine::Sprite::createWithFrame(engine::SpriteFrame::whole(texture));
}
