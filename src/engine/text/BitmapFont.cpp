/*
 * Maps characters to rectangles in one texture, either from the named frames of a sheet or by
 * cutting a strip into equal cells. Fonts loaded by file go through the asset cache, while the
 * constructors build the glyph map directly. Both ways fill the map and the line height during
 * construction, and lookups only read them.
 */
#include "engine/text/BitmapFont.h"

#include "engine/base/AssetCache.h"
#include "engine/render/Sheet.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

/// A character map holds single-byte characters only.
constexpr char32_t kLastMappedCharacter = 255;

std::shared_ptr<BitmapFont> readFont(std::string_view file) {
    const std::optional<PropertyList> content = PropertyList::load(file);
    const std::shared_ptr<const Sheet> sheet = content ? Sheet::read(*content, file) : nullptr;
    if (!sheet) return nullptr;

    std::unordered_map<char32_t, Rect> glyphs;
    for (const auto& [name, rect] : sheet->frames) {
        const std::u32string characters = decodeUtf8(name);
        if (characters.size() != 1) throw MalformedAsset{'"' + name + "\" is not one character"};
        // Keeps the first rectangle if a character comes up again.
        glyphs.emplace(characters.front(), rect);
    }
    return std::make_shared<BitmapFont>(sheet->texture, std::move(glyphs),
                                        fields::number((*content)["kerning"]));
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view file) {
    return AssetCache<const BitmapFont>::get(file, [file] { return readFont(file); });
}

BitmapFont::BitmapFont(const SpriteFrame& strip, Size cell, char32_t first)
    : texture_(strip.texture), lineHeight_(cell.height) {
    Vec2 corner = strip.rect.origin;
    for (char32_t character = first; character <= kLastMappedCharacter; ++character) {
        // Starts a new row when the next cell would pass the right edge. With cells 10 wide in a
        // strip 32 wide, the fourth would end at 40, so each row holds three.
        if (corner.x + cell.width > strip.rect.maxX()) {
            corner = {strip.rect.minX(), corner.y + cell.height};
        }
        // Characters from the first cell that does not fit onwards get no glyph.
        if (!strip.rect.contains(corner + Vec2(cell.width, cell.height))) break;
        glyphs_.emplace(character, Rect(corner, cell));
        corner.x += cell.width;
    }
}

BitmapFont::BitmapFont(Texture* texture, std::unordered_map<char32_t, Rect> glyphs, float kerning)
    : texture_(texture), glyphs_(std::move(glyphs)), kerning_(kerning) {
    // The tallest glyph sets the line height; without glyphs it stays 0.
    for (const auto& glyph : glyphs_) lineHeight_ = std::max(lineHeight_, glyph.second.size.height);
}

std::optional<Rect> BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    if (found == glyphs_.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
