#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// The borders of a picture, in its pixels, that keep their thickness when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Stretches a picture over `size`. Borders are squeezed only when they do not fit side by side.
/// A frame without a texture draws nothing.
void drawNineSlice(Renderer& renderer, const DrawState& state, const SpriteFrame& picture,
                   const Insets& insets, Size size);

}  // namespace engine
