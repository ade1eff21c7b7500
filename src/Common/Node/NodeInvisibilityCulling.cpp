#include "Common/Node/NodeInvisibilityCulling.h"

#include "engine/scene/Director.h"

void NodeInvisibilityCulling::Add(engine::Node* node, const engine::Rect& rect) {
    m_Nodes.emplace_back(node);
    const engine::Size screen = engine::director().visibleSize();
    m_Infos[node] = {node->parent(),
                     {-rect.maxX(), -rect.maxY(), screen.width + rect.size.width,
                      screen.height + rect.size.height}};
}

void NodeInvisibilityCulling::Update() {
    for (engine::Node* node : m_Nodes) {
        const NodeInfo& info = m_Infos.at(node);
        if (!info.m_VisibleRect.contains(info.m_Parent->toWorld(node->position()))) {
            node->removeFromParent(/*cleanup=*/false);
        } else if (!node->parent()) {
            info.m_Parent->addChild(node);
        }
    }
}
