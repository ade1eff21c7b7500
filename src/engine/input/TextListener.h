#pragma once

#include <functional>
#include <string_view>

#include "engine/input/Listener.h"

namespace engine {

/// Hears typing while it has the dispatcher's text focus.
class TextListener : public Listener {
public:
    static TextListener* create() { return make<TextListener>(); }

    /// UTF-8.
    std::function<void(std::string_view text)> onText;
    std::function<void()> onBackspace;
    std::function<void()> onEnter;
    std::function<void()> onFocusLost;
};

}  // namespace engine
