#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Filled shapes, such as the holes of a stencil.
class ShapeNode : public Node {
public:
    static ShapeNode* create() { return make<ShapeNode>(); }

    /// Adds a convex polygon.
    void fillPolygon(std::vector<Vec2> corners, Color color = kWhite);
    void fillRect(const Rect& rect, Color color = kWhite);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Polygon {
        std::vector<Vec2> corners;
        Color color;
    };

    std::vector<Polygon> polygons_;
};

}  // namespace engine
