#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// A TrueType font. Its measures are shares of the font size, and so hold at any size.
class FontFace {
public:
    /// A white picture of one character, cut to its ink.
    struct Glyph {
        Image image;
        /// From the pen on the baseline to the picture's lower-left corner, in pixels.
        Vec2 offset;
    };

    /// Null when the file is missing or broken.
    static std::shared_ptr<FontFace> load(std::string_view file);

    virtual ~FontFace() = default;

    virtual float capitalHeight() = 0;
    virtual float advance(char32_t character) = 0;
    /// What to add to the advance between these two.
    virtual float kerning(char32_t left, char32_t right) = 0;

    /// With an `outline`, paints a stroke that far to both sides of the character's edge.
    virtual Glyph paint(char32_t character, int pixelSize, int outline) = 0;
};

}  // namespace engine
