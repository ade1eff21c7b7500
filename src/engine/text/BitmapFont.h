#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// Where each character is found in a picture.
class BitmapFont {
public:
    /// The font of a ".fnt" file; null when that is missing or broken.
    static std::shared_ptr<const BitmapFont> load(std::string_view file);

    /// A character map: equal cells, row by row in the order of the character codes.
    BitmapFont(const SpriteFrame& strip, Size cell, char32_t first);
    BitmapFont(Texture* texture, std::unordered_map<char32_t, Rect> glyphs, float kerning);

    Texture& texture() const { return *texture_; }
    float lineHeight() const { return lineHeight_; }
    float kerning() const { return kerning_; }

    /// In pixels from the texture's top left.
    std::optional<Rect> glyph(char32_t character) const;

private:
    Ref<Texture> texture_;
    std::unordered_map<char32_t, Rect> glyphs_;
    float lineHeight_ = 0;
    float kerning_ = 0;
};

}  // namespace engine
