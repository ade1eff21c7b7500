#pragma once

#include <cstdint>

#include "engine/particles/ParticleSettings.h"

namespace engine {

/// How one particle appears at one moment, in its emitter's space.
struct Particle {
    /// The particle that `seed` stands for, at an age; nothing once it has died.
    static std::optional<Particle> at(const ParticleSettings& settings, std::uint64_t seed,
                                      float age);

    /// The longest any particle lives.
    static float longestLife(const ParticleSettings& settings);

    Vec2 position;
    float width = 0;
    float rotation = 0;
    Color color;
};

}  // namespace engine
