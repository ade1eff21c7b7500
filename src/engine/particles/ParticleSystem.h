#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace engine {

/// Emits particles from its position. Each follows a formula of its number and its age, so the
/// system keeps no particles and costs nothing until it is drawn. While hidden it waits, unless it
/// is to remove itself; one that ends starts afresh each time it is made visible.
class ParticleSystem : public Node {
public:
    /// Null when the ".plist" file is missing or broken.
    static ParticleSystem* create(std::string_view file);

    explicit ParticleSystem(ParticleSettings settings = {});

    const ParticleSettings& settings() const { return settings_; }
    void setSettings(ParticleSettings settings) { settings_ = std::move(settings); }

    int totalParticles() const { return settings_.total; }
    void setTotalParticles(int total) { settings_.total = total; }
    void setPicture(const SpriteFrame& picture) { settings_.picture = picture; }

    /// Whether it has stopped emitting and its last particle has died.
    bool isFinished() const;
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// Where the emitter was, in its parent's space.
    struct Footprint {
        double time;
        Vec2 position;
    };

    void advance(float seconds);
    void leaveFootprint();
    Vec2 positionAt(double time) const;
    void drawParticle(Renderer& renderer, const DrawState& state, std::int64_t number,
                      double birth) const;

    ParticleSettings settings_;
    std::uint64_t seed_;
    double time_ = 0;
    std::vector<Footprint> footprints_;
    bool removesWhenFinished_ = false;
};

}  // namespace engine
