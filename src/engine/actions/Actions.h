#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/TimedAction.h"
#include "engine/base/Geometry.h"

// The actions a node can run, written so that they read as they play:
//
//     node->run(sequence(delay(0.2f), moveTo(0.18f, home), call([this] { settle(); })));
//
// Each starts from the state the node is in when its turn comes.
namespace engine {

TimedAction* delay(float seconds);
TimedAction* call(std::function<void()> function);
TimedAction* show();
TimedAction* hide();
TimedAction* place(Vec2 position);
/// Removes the node, which ends all its actions: nothing after this step of a sequence runs.
TimedAction* removeSelf();

TimedAction* moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile, as `jumpBy` does.
TimedAction* moveBy(float seconds, Vec2 offset);
/// One parabolic jump that rises `height` above the straight way.
TimedAction* jumpTo(float seconds, Vec2 position, float height);
TimedAction* jumpBy(float seconds, Vec2 offset, float height);
/// A cubic Bezier curve. All three points are in the parent's space.
TimedAction* bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 position);

TimedAction* scaleTo(float seconds, float scale);
TimedAction* scaleTo(float seconds, float scaleX, float scaleY);
/// Turns the shorter way round.
TimedAction* rotateTo(float seconds, float degrees);
TimedAction* rotateBy(float seconds, float degrees);
TimedAction* fadeTo(float seconds, int opacity);
TimedAction* fadeOut(float seconds);

/// Shows the named sprite frames in turn on a sprite. The last one stays.
TimedAction* animate(const std::vector<std::string>& frameNames, float secondsPerFrame);

/// One step after another. Every step runs exactly once and in order, however long a frame is.
TimedAction* sequence(const std::vector<TimedAction*>& steps);
TimedAction* sequence(std::convertible_to<TimedAction*> auto... steps) {
    return sequence(std::vector<TimedAction*>{steps...});
}

/// All at once, for as long as the longest takes.
TimedAction* together(const std::vector<TimedAction*>& parts);
TimedAction* together(std::convertible_to<TimedAction*> auto... parts) {
    return together(std::vector<TimedAction*>{parts...});
}

Action* repeatForever(TimedAction* action);

/// Starts slowly: progress is the elapsed fraction raised to the power `rate`.
TimedAction* easeIn(TimedAction* action, float rate);
TimedAction* easeSineInOut(TimedAction* action);
TimedAction* easeExponentialOut(TimedAction* action);

}  // namespace engine
