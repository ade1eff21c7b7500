#include "panel/LessonRim.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace lesson_rim {
namespace {

/// The colour of the mask's own picture, "tex/black_tex.png", so that the rim meets it seamlessly.
constexpr Color kDarkness{0x14, 0x0a, 0x20, 0xa8};
/// Over this many units inside the rim's edge the darkness fades out.
constexpr float kFade = 4;
/// A cell's outer corners are rounded by this part of its side.
constexpr float kCornerShare = 0.2f;
/// Pixels of a rim's picture to a unit of the screen: sharp enough for a large window.
constexpr float kDensity = 2;

/// How far a point lies inside the part of a hole that the rim leaves clear; below 0 outside it.
using Clearance = std::function<float(Vec2)>;

float smoothstep(float edge, float x) {
    const float t = std::clamp(x / edge, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The rim's picture is painted only when it is first drawn, and fills the hole exactly, so that
/// its outermost pixels meet the mask's darkness at the hole's edge.
Sprite* painted(Rect box, Clearance clearance) {
    const Size pixels(std::ceil(box.size.width * kDensity), std::ceil(box.size.height * kDensity));
    Texture* const picture = Texture::create(pixels, [box, pixels, clearance] {
        const int width = static_cast<int>(pixels.width);
        const int height = static_cast<int>(pixels.height);
        Image image = Image::filled(width, height, kDarkness);
        const Vec2 step(box.size.width / width, box.size.height / height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vec2 point(box.minX() + (x + 0.5f) * step.x,
                                 box.maxY() - (y + 0.5f) * step.y);
                const float dark = 1 - smoothstep(kFade, clearance(point));
                image.at(x, y).a = static_cast<std::uint8_t>(std::lround(kDarkness.a * dark));
            }
        }
        return image;
    });
    Sprite* const rim = Sprite::createWithFrame(SpriteFrame::whole(picture));
    rim->setScale(box.size.width / pixels.width, box.size.height / pixels.height);
    rim->setPosition(box.center());
    return rim;
}

float clearance_in(const Circle& circle, Vec2 point) {
    return circle.radius - distance(point, circle.centre);
}

/// How far `point` lies from the square `box` shifted by whole boxes `across` and `up`; 0 inside.
float distance_to_neighbour(Rect box, int across, int up, Vec2 point) {
    const float left = box.minX() + across * box.size.width;
    const float bottom = box.minY() + up * box.size.height;
    const float dx = std::max({left - point.x, 0.0f, point.x - (left + box.size.width)});
    const float dy = std::max({bottom - point.y, 0.0f, point.y - (bottom + box.size.height)});
    return std::hypot(dx, dy);
}

}  // namespace

Sprite* round(Rect box, const std::vector<Circle>& also) {
    const Circle fitted{box.center(), std::min(box.size.width, box.size.height) / 2};
    return painted(box, [fitted, also](Vec2 point) {
        float clearance = clearance_in(fitted, point);
        for (const Circle& circle : also) {
            clearance = std::max(clearance, clearance_in(circle, point));
        }
        return clearance;
    });
}

Sprite* cell(Rect box, const Neighbours& lit) {
    bool open = false;
    for (const auto& row : lit) open = open || std::ranges::count(row, false) > 0;
    if (!open) return nullptr;

    const float corner = kCornerShare * std::min(box.size.width, box.size.height);
    return painted(box, [box, lit, corner](Vec2 point) {
        float clearance = std::numeric_limits<float>::max();
        for (int up = -1; up <= 1; ++up) {
            for (int across = -1; across <= 1; ++across) {
                if (lit[up + 1][across + 1]) continue;
                clearance = std::min(clearance, distance_to_neighbour(box, across, up, point));
            }
        }
        // Where the rim runs along two sides, it turns round a quarter circle between them.
        for (const int up : {-1, 1}) {
            for (const int across : {-1, 1}) {
                if (lit[1][across + 1] || lit[up + 1][1]) continue;
                const Vec2 middle(across < 0 ? box.minX() + corner : box.maxX() - corner,
                                  up < 0 ? box.minY() + corner : box.maxY() - corner);
                const bool beyond =
                    (point.x - middle.x) * across > 0 && (point.y - middle.y) * up > 0;
                if (beyond) clearance = std::min(clearance, corner - distance(point, middle));
            }
        }
        return clearance;
    });
}

}  // namespace lesson_rim
