#include "engine/text/TrueTypeLabel.h"

#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

/// The sizes glyphs are painted at. Few, so that labels share glyphs and a growing one needs few.
constexpr int kPixelSizes[] = {16, 23, 32, 45, 64, 90, 128, 181, 256};
/// Glyphs have at least this many pixels to a unit of the world, for windows larger than that.
constexpr float kOversampling = 1.5f;
/// Text scaled down further than this is on its way in or out, and keeps its glyphs.
constexpr float kLeastScale = 0.7f;
constexpr float kWidestOutline = 64;

int pixelSizeFor(float fontSize, const Transform& transform) {
    const float wanted = fontSize * std::max(kLeastScale, transform.yAxis.length()) * kOversampling;
    return *std::find_if(std::begin(kPixelSizes), std::end(kPixelSizes) - 1,
                         [wanted](int size) { return static_cast<float>(size) >= wanted; });
}

}  // namespace

TrueTypeLabel* TrueTypeLabel::create(std::string text, std::string font, float fontSize) {
    return create(std::move(text), std::move(font), TextStyle{.fontSize = fontSize});
}

TrueTypeLabel* TrueTypeLabel::create(std::string text, std::string font, const TextStyle& style) {
    TrueTypeLabel* const label = make<TrueTypeLabel>(style);
    if (!label->setFontName(std::move(font))) return nullptr;
    label->setText(std::move(text));
    return label;
}

bool TrueTypeLabel::setFontName(std::string font) {
    const bool isFile = font.find('.') != std::string::npos;
    std::shared_ptr<FontFace> face = FontFace::load(isFile ? font : kDefaultFont);
    if (!face) return false;
    face_ = std::move(face);
    fontName_ = std::move(font);
    layOut();
    return true;
}

void TrueTypeLabel::layOut() {
    // Without a font, whose file is missing, the label is an empty gap.
    if (!face_) return;
    layout_ = TextLayout::of(decodeUtf8(text()), *face_, style_);
    setContentSize(layout_.size);
}

void TrueTypeLabel::draw(Renderer& renderer, const DrawState& state) {
    if (state.color.a == 0 || !face_) return;
    const float outline = style_.outlineWidth;
    if (style_.shadowOffset != Vec2()) {
        drawGlyphs(renderer, state, style_.shadowColor, outline, style_.shadowOffset);
    }
    if (outline > 0) drawGlyphs(renderer, state, style_.outlineColor, outline, {});
    drawGlyphs(renderer, state, style_.color, 0, {});
}

void TrueTypeLabel::drawGlyphs(Renderer& renderer, const DrawState& state, Color color,
                               float outline, Vec2 offset) const {
    const int pixelSize = pixelSizeFor(layout_.fontSize, state.transform);
    const float pixel = layout_.fontSize / static_cast<float>(pixelSize);
    const float stroke = outline > 0 ? std::clamp(outline / pixel, 1.f, kWidestOutline) : 0;
    const Color paint = vertexColor(color * state.color);

    GlyphAtlas::Key key{face_, 0, pixelSize, static_cast<int>(std::lround(stroke))};
    for (const auto& [code, pen] : layout_.characters) {
        key.character = code;
        const auto& [frame, corner] = GlyphAtlas::instance().glyph(key);
        if (!frame.texture) continue;
        const Rect area(pen + offset + corner * pixel, frame.rect.size * pixel);
        renderer.drawPicture(*frame.texture, frame.rect, area, state.transform, paint);
    }
}

}  // namespace engine
