#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

/// Small things that all the files of the board view do with sprites.
namespace board_sprites {

/// `stem`0.png, `stem`1.png and so on.
inline std::vector<std::string> numbered_frames(std::string_view stem, int count) {
    std::vector<std::string> frames;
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

/// A frame as a child of `parent`. A missing frame is reported and leaves a blank sprite.
inline engine::Sprite* add(engine::Node* parent, std::string_view frame, engine::Vec2 position,
                           int z) {
    engine::Sprite* const sprite = engine::make<engine::Sprite>();
    sprite->setFrame(frame);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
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
