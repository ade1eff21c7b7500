/*
 * Collects coloured polygons and draws them in the order they were added, each tinted by the
 * node's own colour. Rectangles are stored as polygons of four corners.
 */
#include "engine/scene/ShapeNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ShapeNode::fillPolygon(std::vector<Vec2> corners, Color color) {
    polygons_.push_back({std::move(corners), color});
}

void ShapeNode::fillRect(const Rect& rect, Color color) {
    fillPolygon({{rect.minX(), rect.minY()},
                 {rect.maxX(), rect.minY()},
                 {rect.maxX(), rect.maxY()},
                 {rect.minX(), rect.maxY()}},
                color);
}

void ShapeNode::draw(Renderer& renderer, const DrawState& state) {
    for (const Polygon& polygon : polygons_) {
        const auto& corners = polygon.corners;
        const Color color = vertexColor(polygon.color * state.color);
        const auto vertex = [&](std::size_t index) {
            // The index is held at the last corner. Five corners give the quads 0, 1, 2, 3 and 0,
            // 3, 4, 4, the second being a triangle. Fewer than three corners draw nothing.
            const Vec2 corner = corners[std::min(index, corners.size() - 1)];
            return Vertex{state.transform.apply(corner), {}, color};
        };
        // A fan of quads from the first corner; the last may have only three corners.
        for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
            renderer.drawQuad(nullptr, {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
        }
    }
}

}  // namespace engine
