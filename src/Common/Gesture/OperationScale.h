#pragma once

#include "engine/scene/Node.h"

/// Zooms a node around the point between two fingers. Its parent is taken to be the world.
class OperationScale {
public:
    void SetNode(engine::Node* node) { m_Node = node; }
    /// A limit of 0 or less is no limit.
    void SetMaxScale(float scale) { m_MaxScale = scale; }
    void SetMinScale(float scale) { m_MinScale = scale; }

    void Begin(const engine::Vec2& a, const engine::Vec2& b);
    /// False, with nothing changed, when the scale would pass a limit or the fingers give none.
    bool Scale(const engine::Vec2& a, const engine::Vec2& b);

private:
    engine::Node* m_Node = nullptr;
    float m_BeginDistance = 0;
    /// The point first pinched, from the node's anchor.
    engine::Vec2 m_Center;
    float m_BeginScale = 1;
    float m_MaxScale = -1;
    float m_MinScale = -1;
};
