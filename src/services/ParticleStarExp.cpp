/*
 * Sets up a burst of additively blended particles near the bottom centre of the window. The
 * constructor stores the total, `init` hands it to `initWithTotalParticles`, and that fills in the
 * settings and places the emitter.
 */
#include "services/ParticleStarExp.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kDotSize = 32;

Image paintSoftDot() {
    constexpr float kRadius = kDotSize / 2.f;
    Image dot = Image::filled(kDotSize, kDotSize, kWhite);
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // Measures from the pixel's centre, which keeps the dot symmetric. Pixel (15, 15)
            // gives a reach of about 0.04 and an alpha of 243; a corner gives 1.37, which the
            // clamp below turns into 0 instead of a negative number.
            const float reach = distance({x + 0.5f, y + 0.5f}, {kRadius, kRadius}) / kRadius;
            dot.at(x, y).a = static_cast<std::uint8_t>(255 * std::max(0.f, 1 - reach));
        }
    }
    return dot;
}

}  // namespace

bool ParticleStarExp::initWithTotalParticles(int total) {
    // Also divides the total into the rate: 250 particles give about 83 a second.
    constexpr float kLifeSeconds = 3;
    Texture* const dot =
        Texture::cached("pic/particle_explode1.png", {kDotSize, kDotSize}, paintSoftDot);
    setSettings({.picture = SpriteFrame::whole(dot),
                 .blend = Blend::Additive,
                 .total = total,
                 .duration = 0.1f,
                 .rate = static_cast<float>(total) / kLifeSeconds,
                 .life = {kLifeSeconds, 0.25f},
                 .spread = {40, 20},
                 .angle = {90, 10},
                 .speed = {60, 20},
                 .startSize = {54, 10},
                 .startColor = {194, 64, 31},
                 .endColor = kBlack});
    setPosition(director().visibleSize().width / 2, 60);
    return true;
}
