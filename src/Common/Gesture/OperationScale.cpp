#include "Common/Gesture/OperationScale.h"

#include <cmath>

void OperationScale::Begin(const engine::Vec2& a, const engine::Vec2& b) {
    m_BeginDistance = distance(a, b);
    m_Center = m_Node->toLocal((a + b) / 2) - m_Node->anchorInPoints();
    m_BeginScale = m_Node->scale();
}

bool OperationScale::Scale(const engine::Vec2& a, const engine::Vec2& b) {
    // Two fingers on one point, then or now, give a scale that nothing could be zoomed back from.
    const float scale = distance(a, b) / m_BeginDistance * m_BeginScale;
    if (!std::isnormal(scale)) return false;
    if (m_MaxScale > 0 && scale > m_MaxScale) return false;
    if (m_MinScale > 0 && scale < m_MinScale) return false;

    m_Node->setScale(scale);
    m_Node->setPosition((a + b) / 2 - m_Center * scale);
    return true;
}
