#include "engine/text/GlyphAtlas.h"

#include "engine/base/AssetCache.h"

namespace engine {

namespace {

/// A page takes its size twice, in memory and on the graphics card, and holds the glyphs of many
/// texts.
constexpr int kPageSize = 512;
/// Clear pixels on each side of a glyph, so that its edge is smooth and no neighbour bleeds in.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas* const atlas = [] {
        onClearAssetCaches([] { instance() = {}; });
        return new GlyphAtlas;
    }();
    return *atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Key& key) {
    const auto [known, isNew] = glyphs_.try_emplace(key);
    if (isNew) known->second = add(key.face->paint(key.character, key.pixelSize, key.outline));
    return known->second;
}

GlyphAtlas::Glyph GlyphAtlas::add(const FontFace::Glyph& painted) {
    const int width = painted.image.width + 2 * kMargin;
    const int height = painted.image.height + 2 * kMargin;
    if (painted.image.pixels.empty() || std::max(width, height) > kPageSize) return {};

    if (x_ + width > kPageSize) {
        x_ = 0;
        shelfTop_ = shelfBottom_;
    }
    if (!page_ || shelfTop_ + height > kPageSize) startPage();

    for (int row = 0; row < painted.image.height; ++row) {
        std::copy_n(&painted.image.pixels[row * painted.image.width], painted.image.width,
                    &pixels_->at(x_ + kMargin, shelfTop_ + kMargin + row));
    }
    page_->repainted(shelfTop_, height);
    const Rect place(x_, shelfTop_, width, height);
    x_ += width;
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height);
    return {{page_, place}, painted.offset - Vec2(kMargin, kMargin)};
}

void GlyphAtlas::startPage() {
    pixels_ = std::make_shared<Image>(Image::filled(kPageSize, kPageSize, {0, 0, 0, 0}));
    page_ = Texture::create(std::shared_ptr<const Image>(pixels_));
    x_ = shelfTop_ = shelfBottom_ = 0;
}

}  // namespace engine
