/*
 * Fills the layer's content rectangle with its own colour, tinted by the draw state.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect({{}, contentSize()}, state.transform, vertexColor(fill_ * state.color));
}

}  // namespace engine
