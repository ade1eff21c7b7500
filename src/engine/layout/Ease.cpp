/*
 * These are easing curves that map a share of elapsed time to a share of the way covered, looked
 * up by the name an asset file gives them. The basic curves start slowly, and the out and inOut
 * templates derive the other directions by mirroring them. Since the curve is a template argument,
 * each derived version is itself a plain function that fits the Ease pointer in the table.
 */
#include "engine/layout/Ease.h"

#include <numbers>

#include "engine/base/Fields.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float linear(float t) {
    return t;
}
float step(float t) {
    return t < 1 ? 0 : 1;
}
float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}

// Dips below 0 before it rises, so callers must accept results outside 0 to 1: t = 0.5 gives about
// -0.088.
float back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

/// A fall and three bounces, each half as long as the one before.
float bounceOut(float t) {
    constexpr float kLength = 2.75f;
    const float time = t * kLength;
    float peak = 0;
    float half = 1;
    while (time > peak + half && peak + half < kLength) {
        peak += half * 1.5f;
        half /= 2;
    }
    return 1 - half * half + (time - peak) * (time - peak);
}

template <Ease kIn>
float out(float t) {
    return 1 - kIn(1 - t);
}

template <Ease kIn>
float inOut(float t) {
    return t < 0.5f ? kIn(2 * t) / 2 : 1 - kIn(2 - 2 * t) / 2;
}

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"linear", linear},
    {"step", step},
    {"sine_in", sine},
    {"sine_out", out<sine>},
    {"sine_in_out", inOut<sine>},
    {"quad_in", quad},
    {"quad_out", out<quad>},
    {"quad_in_out", inOut<quad>},
    {"cubic_in", cubic},
    {"cubic_out", out<cubic>},
    {"back_in", back},
    {"back_out", out<back>},
    {"elastic_out", elasticOut},
    {"bounce_out", bounceOut},
};

}  // namespace

Ease readEase(const PropertyList& name) {
    return fields::choice(name, kEases);
}

}  // namespace engine
