#include "Common/Map/Parallax.h"

#include <unordered_map>

using engine::Vec2;

struct Parallax::Impl {
    struct Item {
        Vec2 m_Offset;
        Vec2 m_Ratio;
    };

    static Vec2 Scaled(Vec2 point, Vec2 ratio) { return {point.x * ratio.x, point.y * ratio.y}; }

    std::unordered_map<Node*, Item> m_Items;
};

Parallax::Parallax() : m_Impl(std::make_unique<Impl>()) {}

Parallax::~Parallax() = default;

void Parallax::Add(Node* node, const Vec2& ratio) {
    m_Impl->m_Items[node] = {node->position() - Impl::Scaled(position(), ratio), ratio};
}

void Parallax::setPosition(const Vec2& position) {
    Node::setPosition(position);
    for (const auto& [node, item] : m_Impl->m_Items) {
        node->setPosition(Impl::Scaled(position, item.m_Ratio) + item.m_Offset);
    }
}
