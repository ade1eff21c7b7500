#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/input/Listener.h"

namespace engine {

/// One finger, or the mouse, from press to release. Locations are in the world.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

/// Is offered every touch, wherever it lands, while its node is showing.
class TouchListener : public Listener {
public:
    static TouchListener* create() { return make<TouchListener>(); }

    /// Returns whether it claims the touch. Only then does it hear the rest of it.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    /// Comes in place of `onEnded` when the touch is captured by another listener, the node
    /// leaves the stage, the game goes to the background, or the mouse's release is missed.
    std::function<void(const Touch&)> onCancelled;

    /// A touch it claims is not offered to the listeners behind it.
    bool swallows = false;
    /// It is also offered a touch swallowed by a descendant of its node, as a scroll view must be.
    bool watchesDescendants = false;
};

}  // namespace engine
