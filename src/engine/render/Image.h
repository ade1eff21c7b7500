#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// Pixels in memory, row by row from the top, not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    static Image filled(int width, int height, Color color) {
        return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
    }

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Whether every pixel is wholly transparent, as the pixels of a picture without any are.
    bool isTransparent() const {
        return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 0; });
    }
};

}  // namespace engine
