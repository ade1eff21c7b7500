/*
 * Draws a picture as a grid of up to nine parts, so that its borders keep their size while the
 * middle stretches. The target is sliced first, because the source slices depend on how small the
 * target's middle became. Both grids are then walked together, one drawPicture call for each part
 * that has an area.
 */
#include "engine/ui/NineSlice.h"

#include <array>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

/// Squeezed further, a middle slice would come from a blurred mipmap and not match its borders.
constexpr float kMostSqueeze = 1.5f;

struct Span {
    float start;
    float length;
};

/// A border, the middle and the other border along one axis.
using Slices = std::array<Span, 3>;

Slices slice(float length, float startBorder, float endBorder) {
    const float borders = startBorder + endBorder;
    // Borders of 30 and 10 in a length of 20 are halved to 15 and 5, which leaves a middle of 0.
    // The second test keeps the division away from zero.
    const float share = borders > length && borders > 0 ? length / borders : 1;
    const float start = startBorder * share;
    const float end = endBorder * share;
    return {{{0, start}, {start, length - start - end}, {length - end, end}}};
}

Slices sliceSource(float length, float startBorder, float endBorder, const Slices& target) {
    Slices slices = slice(length, startBorder, endBorder);
    // With a source of 100, borders of 10 and a target of 40, the middles are 80 and 20. At most
    // 30 may be used, so the excess of 50 is cut evenly from both sides and the middle starts at
    // 35. Without borders the whole length is kept.
    const float excess = slices[1].length - target[1].length * kMostSqueeze;
    if (excess > 0 && startBorder + endBorder > 0) {
        slices[1] = {slices[1].start + excess / 2, slices[1].length - excess};
    }
    return slices;
}

}  // namespace

void drawNineSlice(Renderer& renderer, const DrawState& state, const SpriteFrame& picture,
                   const Insets& insets, Size size) {
    if (!picture.texture || state.color.a == 0) return;

    // Rows count from the top, as the picture's pixels do.
    const Slices columns = slice(size.width, insets.left, insets.right);
    const Slices rows = slice(size.height, insets.top, insets.bottom);
    const Slices sourceColumns =
        sliceSource(picture.rect.size.width, insets.left, insets.right, columns);
    const Slices sourceRows =
        sliceSource(picture.rect.size.height, insets.top, insets.bottom, rows);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const auto [x, width] = columns[column];
            const auto [top, height] = rows[row];
            // Without insets only the middle part passes, so a plain picture costs one call.
            if (width <= 0 || height <= 0) continue;
            const Rect source(
                picture.rect.origin + Vec2(sourceColumns[column].start, sourceRows[row].start),
                {sourceColumns[column].length, sourceRows[row].length});
            // The target's y counts upwards: in a height of 100, a top row 10 high starts at 90.
            renderer.drawPicture(*picture.texture, source,
                                 {x, size.height - top - height, width, height}, state.transform,
                                 vertexColor(state.color));
        }
    }
}

}  // namespace engine
