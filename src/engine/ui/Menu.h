#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Holds menu items and switches them off together, leaving their own flags and looks as they are.
class Menu : public Node {
public:
    /// An empty menu at (0, 0).
    static Menu* create() { return make<Menu>(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

}  // namespace engine
