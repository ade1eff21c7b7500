#pragma once

#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

class FontFace;

/// Text broken into lines and placed, from the lower-left corner of its size.
struct TextLayout {
    struct Character {
        char32_t code;
        /// Where it starts, on the baseline.
        Vec2 pen;
    };

    static TextLayout of(std::u32string_view text, FontFace& face, const TextStyle& style);

    std::vector<Character> characters;
    /// Where one more character would start.
    Vec2 end;
    Size size;
    /// The style's font size, or less when the text had to shrink.
    float fontSize = 0;
};

}  // namespace engine
