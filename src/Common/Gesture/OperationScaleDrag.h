#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

/// Moves a content node larger than the screen: one finger drags, two zoom, a fast release slides,
/// and the content never leaves a gap at the screen's edge. The content must outlive this node.
class OperationScaleDrag : public engine::Node {
public:
    /// The touches of one event.
    using Touches = std::vector<engine::Touch>;

    static OperationScaleDrag* create() { return engine::make<OperationScaleDrag>(); }
    OperationScaleDrag();

    void SetNode(engine::Node* content);
    /// Further nodes that follow the drag, each by its own factor.
    void SetNodes(const std::unordered_map<engine::Node*, float>& followers);
    /// The content's extent, from its anchor.
    void SetContentRect(const engine::Rect& rect);
    void SetMaxScale(float scale);
    void SetMinScale(float scale);
    void SetSlideEnabled(bool enabled);
    void SetScaleEnabled(bool enabled);

    // For the owner's touch listener to call.
    void onTouchesBegan(const Touches& touches);
    void onTouchesMoved(const Touches& touches);
    void onTouchesEnded(const Touches& touches);

    /// Called when a touch ends near where it began; `point` is that place, an `engine::Vec2`.
    std::function<void(void* sender, void* point)> m_OnClick;

private:
    class Impl;
    Impl* m_Impl;
};
