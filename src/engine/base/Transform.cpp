/*
 * Builds, measures and undoes the affine transforms whose axes and origin the header's inline
 * operations apply.
 */
#include "engine/base/Transform.h"

#include <numbers>

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2(cosine, -sine) * scale.x, Vec2(sine, cosine) * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // An upright box spans the absolute extents of both edges added up: edges (3, 4) and (-4, 3)
    // give 7 by 7.
    const Size size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
    return {apply(rect.center()) - size.center(), size};
}

Transform Transform::inverse() const {
    if (!isInvertible()) return {{}, {}, {}};
    Transform back{
        Vec2(yAxis.y, -xAxis.y) / determinant(), Vec2(-yAxis.x, xAxis.x) / determinant(), {}};
    // Reads the axes of `back`, so they must be set first. The old origin then maps to (0, 0).
    back.origin = -back.applyToDirection(origin);
    return back;
}

}  // namespace engine
