#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class Blend { Normal, Additive };

/// The colour a vertex needs to draw in `color`. Additive light is paint that covers nothing, so
/// both kinds of blending share a draw call.
constexpr Color vertexColor(Color color, Blend blend = Blend::Normal) {
    return color.premultiplied().withAlpha(blend == Blend::Additive ? 0 : color.a);
}

struct Vertex {
    /// In the world.
    Vec2 position;
    /// From (0, 0) at the texture's top left to (1, 1).
    Vec2 texel;
    /// As `vertexColor` gives it.
    Color color;
};

/// The corners in order round the edge.
using Quad = std::array<Vertex, 4>;

}  // namespace engine
