#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the visible area: the base of screens and dialogs.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

}  // namespace engine
