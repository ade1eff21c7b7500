#include "Common/Gesture/OperationDrag.h"

void OperationDrag::Begin(const engine::Vec2& touch) {
    m_Offset = m_Node->position() - m_Node->parent()->toLocal(touch);
    m_BeginPoint = m_DragPoint = touch;
}

void OperationDrag::Drag(const engine::Vec2& touch) {
    const engine::Vec2 lead = (touch - m_BeginPoint) * (m_Factor - 1);
    m_Node->setPosition(m_Node->parent()->toLocal(touch) + m_Offset + lead);
    m_DragPoint = touch;
}
