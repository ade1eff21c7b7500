#pragma once

#include "engine/scene/Node.h"

/// Keeps a node under a dragging finger. Touches are points of the world.
class OperationDrag {
public:
    void SetNode(engine::Node* node) { m_Node = node; }
    /// How far the node moves for each point the finger does: 0.5 suits a distant layer.
    void SetScale(float factor) { m_Factor = factor; }

    void Begin(const engine::Vec2& touch);
    void Drag(const engine::Vec2& touch);

    /// The last touch given to `Begin` or `Drag`.
    const engine::Vec2& GetDragPoint() const { return m_DragPoint; }

private:
    engine::Node* m_Node = nullptr;
    engine::Vec2 m_Offset;
    engine::Vec2 m_BeginPoint;
    engine::Vec2 m_DragPoint;
    float m_Factor = 1;
};
