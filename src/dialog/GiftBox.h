#pragma once

#include "engine/scene/Node.h"

/// The show of a gift box (`lihe`) that opens on one of each booster, over a dialog.
namespace gift_box {

constexpr float kBurstSeconds = 0.5f;
constexpr float kShowSeconds = 3.9f;
constexpr int kZ = 10;
constexpr const char* kConfetti = "particle/particle_lihe.plist";

/// Plays the box's animation once. The box stays on the dialog, faded away.
void open(engine::Node* dialog, engine::Vec2 place);
/// Confetti from the middle of the screen.
void burst(engine::Node* dialog);

}  // namespace gift_box
