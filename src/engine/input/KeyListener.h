#pragma once

#include <functional>

#include "engine/input/Listener.h"

namespace engine {

enum class Key {
    /// A phone's back key; Escape on a keyboard.
    Back = 6,
    Backspace = 7,
    Enter = 10,
};

/// Hears keys as they are released.
class KeyListener : public Listener {
public:
    static KeyListener* create(std::function<void(Key)> onReleased) {
        KeyListener* const listener = make<KeyListener>();
        listener->onReleased = std::move(onReleased);
        return listener;
    }

    std::function<void(Key)> onReleased;
};

}  // namespace engine
