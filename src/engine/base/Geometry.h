#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {

/// A point or a direction. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that rows, columns and pixels need no casts.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    /// The same direction at length 1; zero stays zero.
    Vec2 normalized() const { return lengthSquared() > 0 ? *this / length() : Vec2(); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// The value `progress` of the way from `from` to `to`; exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    constexpr Size(W wide, H high)
        : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    /// The middle of an area of this size that starts at (0, 0).
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    /// The rectangle with these two opposite corners.
    static constexpr Rect spanning(Vec2 a, Vec2 b) {
        const Vec2 low(std::min(a.x, b.x), std::min(a.y, b.y));
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// A point on the border is inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }

    /// What both cover: of no size when they lie apart.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
        return {low.x, low.y, std::max(0.f, std::min(maxX(), other.maxX()) - low.x),
                std::max(0.f, std::min(maxY(), other.maxY()) - low.y)};
    }
};

}  // namespace engine
