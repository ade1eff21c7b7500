/*
 * Defines a listener that pairs an event name with a callback; the dispatcher's `post` calls it
 * when the posted name is equal and the listener is on stage.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/input/Listener.h"

namespace engine {

/// Hears the game's own events of one name.
class CustomListener : public Listener {
public:
    static CustomListener* create(std::string eventName, std::function<void()> onPosted) {
        CustomListener* const listener = make<CustomListener>();
        listener->eventName = std::move(eventName);
        listener->onPosted = std::move(onPosted);
        return listener;
    }

    std::string eventName;
    std::function<void()> onPosted;
};

}  // namespace engine
