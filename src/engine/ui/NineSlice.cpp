#include "engine/ui/NineSlice.h"

#include <array>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

/// The four edges of the three slices along one axis.
std::array<float, 4> edges(float length, float startBorder, float endBorder) {
    const float borders = startBorder + endBorder;
    const float squeeze = borders > length ? length / borders : 1;
    return {0, startBorder * squeeze, length - endBorder * squeeze, length};
}

}  // namespace

void drawNineSlice(Renderer& renderer, const DrawState& state, const SpriteFrame& picture,
                   const Insets& insets, Size size) {
    if (!picture.texture || state.color.a == 0) return;

    // Rows count from the top, as the picture's pixels do.
    const auto sourceX = edges(picture.rect.size.width, insets.left, insets.right);
    const auto sourceY = edges(picture.rect.size.height, insets.top, insets.bottom);
    const auto x = edges(size.width, insets.left, insets.right);
    const auto y = edges(size.height, insets.top, insets.bottom);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect area(x[column], size.height - y[row + 1], x[column + 1] - x[column],
                            y[row + 1] - y[row]);
            if (area.size.width <= 0 || area.size.height <= 0) continue;
            const Rect source(
                picture.rect.origin + Vec2(sourceX[column], sourceY[row]),
                {sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]});
            renderer.drawPicture(*picture.texture, source, area, state.transform,
                                 vertexColor(state.color));
        }
    }
}

}  // namespace engine
