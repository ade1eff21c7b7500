#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// Takes points from one space into another: (x, y) becomes `origin + xAxis * x + yAxis * y`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, turns clockwise by `degrees`, then moves to `position`.
    static Transform of(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 applyToDirection(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + applyToDirection(point); }

    /// The transform that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
    }

    /// The smallest upright rectangle around the transformed one.
    Rect bounds(const Rect& rect) const;

    /// False when an axis is scaled to nothing.
    constexpr bool isInvertible() const { return determinant() != 0; }
    /// The way back. Without one, every point goes to (0, 0).
    Transform inverse() const;

private:
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

}  // namespace engine
