/*
 * Lays a text out as a row of glyph rectangles with their x positions, then draws them from the
 * font's one texture. Drawing uses the stored row, so whatever changes the spacing has to lay the
 * text out again.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sheet.h"
#include "engine/text/Utf8.h"

namespace engine {

BitmapLabel* BitmapLabel::create(std::string_view fontFile) {
    std::shared_ptr<const BitmapFont> font = BitmapFont::load(fontFile);
    return font ? make<BitmapLabel>(std::move(font)) : nullptr;
}

BitmapLabel* BitmapLabel::createFromStrip(std::string_view picture, Size cell, char first) {
    const SpriteFrame strip = loadPicture(picture);
    if (!strip.texture) return nullptr;
    // The cast keeps a character above 127 from turning negative where char is signed, and then
    // into a huge code.
    return make<BitmapLabel>(
        std::make_shared<BitmapFont>(strip, cell, static_cast<unsigned char>(first)));
}

void BitmapLabel::setKerning(float kerning) {
    kerning_ = kerning;
    layOut();
}

void BitmapLabel::layOut() {
    characters_.clear();
    float width = 0;
    for (const char32_t code : decodeUtf8(text())) {
        const std::optional<Rect> source = font_->glyph(code);
        if (!source) continue;
        // Room goes only between characters that were placed: widths 10 and 12 with 2 between them
        // start at 0 and 12, and end at 24.
        if (!characters_.empty()) width += font_->kerning() + kerning_;
        characters_.push_back({*source, width});
        width += source->size.width;
    }
    setContentSize({width, font_->lineHeight()});
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    const Color color = vertexColor(state.color);
    for (const auto& [source, x] : characters_) {
        renderer.drawPicture(font_->texture(), source, {{x, 0}, source.size}, state.transform,
                             color);
    }
}

}  // namespace engine
