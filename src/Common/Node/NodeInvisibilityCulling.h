#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

/// Takes nodes out of the tree while they are off the screen, and puts them back when they return.
class NodeInvisibilityCulling {
public:
    /// `rect` is the area the node covers, relative to its position. The node must have a parent,
    /// and that parent must still be there at every `Update`.
    void Add(engine::Node* node, const engine::Rect& rect);

    /// A detached node's actions wait, and go on when it is back.
    void Update();

private:
    struct NodeInfo {
        engine::Node* m_Parent = nullptr;
        /// The world positions at which the node reaches into the visible area.
        engine::Rect m_VisibleRect;
    };

    std::unordered_map<engine::Node*, NodeInfo> m_Infos;
    std::vector<engine::Ref<engine::Node>> m_Nodes;
};
