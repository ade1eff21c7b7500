#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil would be drawn. Clipping nodes may be nested.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil) : stencil_(stencil) {}

    /// The stencil is placed in this node's space. It is no child, and runs no actions.
    Node* stencil() const { return stencil_; }

    /// Shows the children only outside the stencil.
    void setInverted(bool inverted) { inverted_ = inverted; }

    /// Only stencil pixels more opaque than this count. At 1, as at first, whole rectangles do.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
