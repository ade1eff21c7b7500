#pragma once

#include "Common/Node/KeyValueGroup.h"
#include "engine/scene/Node.h"

class NodeUserDataHelper {
public:
    /// The first complete group of the node's custom-property text, or an empty group.
    static KeyValueGroup GetKvg(const engine::Node* node);
};
