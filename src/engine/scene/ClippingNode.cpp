/*
 * Draws the node and its children through a mask that its stencil makes.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::drawWithChildren(Renderer& renderer, const DrawState& state) {
    const auto drawStencil = [&] {
        // White keeps this node's own opacity out of the alpha that is held against the threshold.
        if (stencil_) stencil_->render(renderer, {state.transform, kWhite});
    };
    renderer.clipToMask({drawStencil, inverted_, alphaThreshold_},
                        [&] { Node::drawWithChildren(renderer, state); });
}

}  // namespace engine
