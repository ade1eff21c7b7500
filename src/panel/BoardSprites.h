#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "services/PUI.h"

/// Small things that the board view, its effects and the top bar do with nodes.
namespace board_sprites {

/// `stem`0.png, `stem`1.png and so on.
inline std::vector<std::string> numbered_frames(std::string_view stem, int count) {
    std::vector<std::string> frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i)
        frames.push_back(std::string(stem) + std::to_string(i) + ".png");
    return frames;
}

inline engine::Action* loop_frames(std::string_view stem, int count, float seconds_per_frame) {
    return engine::repeatForever(engine::animate(numbered_frames(stem, count), seconds_per_frame));
}

inline engine::Action* spin(float seconds_per_turn) {
    return engine::repeatForever(engine::rotateBy(seconds_per_turn, 360));
}

/// They remove themselves when they have burnt out. Null when the file is missing.
inline engine::ParticleSystem* add_particles(engine::Node* parent, std::string_view file,
                                             engine::Vec2 position, int z) {
    engine::ParticleSystem* const particles = engine::ParticleSystem::create(file);
    if (particles) particles->setRemovesWhenFinished(true);
    return PUI::of_place(particles, parent, position.x, position.y, z);
}

/// Removes the node, if there is one, and forgets it.
template <class Pointer>
void discard(Pointer& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

/// The same, once the node has played its farewell.
template <class Pointer>
void discard_after(Pointer& node, engine::TimedAction* farewell) {
    if (node) node->run(engine::sequence(farewell, engine::removeSelf()));
    node = nullptr;
}

}  // namespace board_sprites
