#pragma once

#include <compare>
#include <map>
#include <memory>

#include "engine/render/SpriteFrame.h"
#include "engine/text/FontFace.h"

namespace engine {

/// The glyphs of all fonts that have been drawn so far, gathered on shared textures.
class GlyphAtlas {
public:
    struct Key {
        std::shared_ptr<FontFace> face;
        char32_t character;
        int pixelSize;
        int outline;

        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    struct Glyph {
        /// Without a texture for a character that has no ink.
        SpriteFrame frame;
        /// From the pen to the frame's lower-left corner, in pixels.
        Vec2 offset;
    };

    static GlyphAtlas& instance();

    /// Paints the glyph if it is asked for the first time.
    const Glyph& glyph(const Key& key);

private:
    Glyph add(const FontFace::Glyph& painted);
    void startPage();

    std::map<Key, Glyph> glyphs_;
    /// The page being filled, shelf by shelf.
    Ref<Texture> page_;
    std::shared_ptr<Image> pixels_;
    int x_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
};

}  // namespace engine
