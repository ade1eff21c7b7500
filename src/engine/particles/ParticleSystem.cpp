/*
 * Draws particles that are worked out afresh for each frame from a clock, a seed and their
 * numbers. The scheduled advance moves time_ on, and draw reads it to find which particle numbers
 * may be alive now. Systems with a trail also share footprints_: advance records the emitter's
 * place there, and drawParticle looks up where the emitter stood at a particle's birth.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/Particle.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr int kMostParticles = 5000;

/// Leaves each system room for its own run of particle numbers.
std::uint64_t nextSeed() {
    // The first system counts from 4294967296 and the second from 8589934592, about four billion
    // particles apart.
    static std::uint64_t systems = 0;
    return ++systems << 32;
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view file) {
    const std::shared_ptr<const ParticleSettings> settings = ParticleSettings::load(file);
    return settings ? make<ParticleSystem>(*settings) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings_(std::move(settings)), seed_(nextSeed()) {}

bool ParticleSystem::isFinished() const {
    return settings_.duration >= 0 &&
           time_ >= settings_.duration + Particle::longestLife(settings_);
}

void ParticleSystem::onEnter() {
    // Gives births before the first step a place to start from.
    if (settings_.trail && footprints_.empty()) leaveFootprint();
    schedule("particles", 0, [this](float seconds) { advance(seconds); });
}

void ParticleSystem::advance(float seconds) {
    if (removesWhenFinished_ || isShowing()) {
        time_ += seconds;
        if (settings_.trail) leaveFootprint();
        if (removesWhenFinished_ && isFinished()) removeFromParent();
    } else if (!isVisible() && settings_.duration >= 0) {
        // The clock starts again at 0, so old prints, with their later times, would break the
        // ascending order that positionAt searches by. When only isShowing is false, the clock
        // just stands still.
        time_ = 0;
        footprints_.clear();
    }
}

void ParticleSystem::leaveFootprint() {
    const double oldest = time_ - Particle::longestLife(settings_);
    std::erase_if(footprints_, [oldest](const Footprint& print) { return print.time < oldest; });
    footprints_.push_back({time_, position()});
}

Vec2 ParticleSystem::positionAt(double time) const {
    const auto next = std::ranges::upper_bound(footprints_, time, {}, &Footprint::time);
    if (next == footprints_.end()) return position();
    if (next == footprints_.begin()) return next->position;
    const Footprint& last = next[-1];
    // With prints at 1.0 and 1.2 seconds, a birth at 1.05 lies a quarter of the way between them.
    // The divisor is above zero, as upper_bound gives a print later than `time` and the one before
    // it is not.
    return mix(last.position, next->position,
               static_cast<float>((time - last.time) / (next->time - last.time)));
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (!settings_.picture.texture) return;

    const int total = std::clamp(settings_.total, 0, kMostParticles);
    if (settings_.duration == ParticleSettings::kBurst) {
        for (int number = 0; number < total; ++number) drawParticle(renderer, state, number, 0);
        return;
    }

    // Particle n is born at n / rate, so those that may be alive are a run of numbers.
    const bool endless = settings_.duration < 0;
    const double life = settings_.life.value;
    const double timeToFill = endless ? life : std::min<double>(life, settings_.duration);
    // Keeps about `total` alive at once: a total of 100 and a life of 2 seconds allow 50 a second,
    // even if the settings ask for 80.
    const double rate = std::min<double>(settings_.rate, total / timeToFill);
    if (!(rate > 0)) return;
    const double oldest = time_ - Particle::longestLife(settings_);
    const double from = endless && settings_.warm ? oldest : std::max(oldest, 0.0);
    const double until = endless ? time_ : std::min<double>(time_, settings_.duration);
    // At 3 seconds, with a rate of 10 and a longest life of 1, this runs from 20 to 29. A warm
    // system at time 0 starts at number -10.
    for (auto number = std::llround(std::ceil(from * rate)); number < until * rate; ++number) {
        drawParticle(renderer, state, number, number / rate);
    }
}

void ParticleSystem::drawParticle(Renderer& renderer, const DrawState& state, std::int64_t number,
                                  double birth) const {
    // Subtracting as doubles before narrowing keeps the age exact after a long run.
    const auto particle =
        Particle::at(settings_, seed_ + number, static_cast<float>(time_ - birth));
    if (!particle) return;

    Vec2 place = particle->position;
    if (settings_.trail) {
        // Footprints are in the parent's space but particles in the emitter's own, so the shift is
        // turned back as a direction, without the translation.
        place += toParentTransform().inverse().applyToDirection(positionAt(birth) - position());
    }
    const auto& [texture, source] = settings_.picture;
    const float scale = particle->width / source.size.width;
    renderer.drawPicture(*texture, source, {-source.size.center(), source.size},
                         state.transform * Transform::of(place, particle->rotation, {scale, scale}),
                         vertexColor(particle->color * state.color, settings_.blend));
}

}  // namespace engine
