#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// A value that differs from particle to particle, by up to `variance` either way.
struct Varied {
    float value = 0;
    float variance = 0;
};

/// What a particle system emits. Times are in seconds and angles in degrees.
struct ParticleSettings {
    static constexpr float kForever = -1;
    static constexpr float kBurst = 0;

    /// The settings of a ".plist" file; null when that is missing or broken.
    static std::shared_ptr<const ParticleSettings> load(std::string_view file);

    /// Without a texture nothing is drawn.
    SpriteFrame picture;
    Blend blend = Blend::Normal;

    int total = 0;
    /// How long it emits.
    float duration = kBurst;
    /// Particles a second, as far as `total` allows.
    float rate = 0;
    Varied life{1};

    /// Half the size of the area where particles are born.
    Vec2 spread;
    /// The direction of flight: 0 is right and 90 up.
    Varied angle;
    /// A head start in that direction.
    Varied radius;
    Varied speed;
    /// How fast the launch speed dies away, per second.
    float drag = 0;
    Vec2 gravity;
    /// How fast a particle circles the emitter.
    Varied swirl;
    /// How far it rocks from side to side.
    Varied sway;

    /// Widths. Without an end size a particle keeps its start size.
    Varied startSize;
    std::optional<Varied> endSize;
    Varied rotation;
    Varied spin;

    Color startColor;
    Color endColor;
    /// Further tints, of which each particle takes one.
    std::vector<Color> colors;
    /// The shares of its life over which a particle appears and disappears.
    float fadeIn = 0;
    float fadeOut = 0;

    /// Particles stay behind when the emitter moves.
    bool trail = false;
    /// An endless system starts as if it had been running.
    bool warm = false;
};

}  // namespace engine
