/*
 * A particle is computed afresh from its seed and age, with no state kept between frames. The seed
 * feeds a small generator whose rolls settle the life, path, size, spin and colour. The rolls must
 * come in the same order and number at every age, or a particle would change character as it grows
 * older.
 */
#include "engine/particles/Particle.h"

#include <numbers>

#include "engine/base/Transform.h"

namespace engine {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Swings a second.
constexpr Varied kSwayRate{0.4f, 0.15f};

/// The same numbers for the same seed (SplitMix64), apart from the game's own.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    float roll(Varied range) {
        // The top 24 bits fit a float exactly and give a share from -1 to just under 1, so a range
        // of 10 with variance 3 starts at 7.
        const float share = static_cast<float>(next() >> 40) * 0x1p-23f - 1;
        return range.value + range.variance * share;
    }

private:
    std::uint64_t state_;
};

/// No life is so varied that it could be less than none.
Varied lifeOf(const ParticleSettings& settings) {
    return {settings.life.value, std::min(settings.life.variance, settings.life.value)};
}

Vec2 positionAt(const ParticleSettings& settings, Dice& dice, float age) {
    Vec2 start;
    start.x = dice.roll({0, settings.spread.x});
    start.y = dice.roll({0, settings.spread.y});
    const float angle = dice.roll(settings.angle) * kTurn / 360;

    // With drag the particle covers in its age what it would without in this time.
    const float flight =
        settings.drag > 0 ? -std::expm1(-settings.drag * age) / settings.drag : age;
    // Each roll has its own statement because C++ does not fix the order in which the operands of
    // a sum are evaluated.
    float reach = dice.roll(settings.radius);
    reach += dice.roll(settings.speed) * flight;
    const Vec2 launched = start + Vec2(std::cos(angle), std::sin(angle)) * reach;
    const Vec2 swirled = Transform::of({}, dice.roll(settings.swirl) * age, {1, 1}).apply(launched);

    // The phase counts in turns, so half a turn either way lets a swing begin anywhere.
    float phase = dice.roll({0, 0.5f});
    phase += dice.roll(kSwayRate) * age;
    const Vec2 sway(dice.roll(settings.sway) * std::sin(phase * kTurn), 0);
    return swirled + sway + settings.gravity * (age * age / 2);
}

Color colorAt(const ParticleSettings& settings, Dice& dice, float progress) {
    Color color = mix(settings.startColor, settings.endColor, progress);
    if (!settings.colors.empty())
        color = color * settings.colors[dice.next() % settings.colors.size()];

    // Fades are shares of the life: with a fade-in of 0.2, progress 0.1 shows half. Where both
    // fades overlap they multiply, and a fade of zero never reaches its division.
    float shown = 1;
    if (progress < settings.fadeIn) shown = progress / settings.fadeIn;
    if (1 - progress < settings.fadeOut) shown *= (1 - progress) / settings.fadeOut;
    return mix(color.withAlpha(0), color, shown);
}

}  // namespace

std::optional<Particle> Particle::at(const ParticleSettings& settings, std::uint64_t seed,
                                     float age) {
    Dice dice(seed);
    const float life = dice.roll(lifeOf(settings));
    // A life of zero ends here at any age, so age / life below is never a division by zero.
    if (age < 0 || age >= life) return std::nullopt;

    Particle particle{positionAt(settings, dice, age)};
    const float startSize = dice.roll(settings.startSize);
    const float endSize = settings.endSize ? dice.roll(*settings.endSize) : startSize;
    particle.width = std::max(0.f, mix(startSize, endSize, age / life));
    particle.rotation = dice.roll(settings.rotation);
    particle.rotation += dice.roll(settings.spin) * age;
    particle.color = colorAt(settings, dice, age / life);
    return particle;
}

float Particle::longestLife(const ParticleSettings& settings) {
    const Varied life = lifeOf(settings);
    return life.value + life.variance;
}

}  // namespace engine
