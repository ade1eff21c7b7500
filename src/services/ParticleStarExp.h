#pragma once

#include "engine/particles/ParticleSystem.h"

/// A short burst of glowing orange particles that rise from the bottom of the window.
class ParticleStarExp : public engine::ParticleSystem {
public:
    static constexpr int kUsualTotal = 250;

    static ParticleStarExp* create() { return createWithTotalParticles(kUsualTotal); }
    static ParticleStarExp* createWithTotalParticles(int total) {
        return engine::make<ParticleStarExp>(total);
    }

    explicit ParticleStarExp(int total) { setTotalParticles(total); }

    bool init() override { return initWithTotalParticles(totalParticles()); }
    bool initWithTotalParticles(int total);
};
