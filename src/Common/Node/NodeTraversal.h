#pragma once

#include <functional>

#include "engine/scene/Node.h"

class NodeTraversal {
public:
    /// Visits `root` and every node below it: a node before its descendants, the last child first.
    /// Children that `visit` adds to the node it was given are not visited.
    static void TraverseAll(engine::Node* root, const std::function<void(engine::Node*)>& visit);
};
