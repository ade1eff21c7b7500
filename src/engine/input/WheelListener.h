#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/input/Listener.h"

namespace engine {

/// Hears the mouse wheel while its node is showing.
class WheelListener : public Listener {
public:
    static WheelListener* create() { return make<WheelListener>(); }

    /// Gets the pointer's place in the world and the notches turned, positive away from the
    /// player. Returns true to keep the turn from the listeners behind it.
    std::function<bool(Vec2 location, float notches)> onTurned;
};

}  // namespace engine
