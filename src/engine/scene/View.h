#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// What the game is shown in: a window, or a stand-in for one.
class View {
public:
    virtual ~View() = default;

    /// In pixels.
    virtual Size frameSize() const = 0;
};

}  // namespace engine
