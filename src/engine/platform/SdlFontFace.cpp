/*
 * Measures and paints the characters of a font file through SDL_ttf. Each face opens the same
 * bytes twice: one font stays at a large fixed size and gives measures as shares of the font size,
 * while the other takes a new size and outline for every glyph painted. Painting therefore never
 * upsets the measures. Faces are handed out through the asset cache.
 */
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/base/AssetCache.h"
#include "engine/text/FontFace.h"

namespace engine {
namespace {

/// SDL_ttf measures in whole pixels; at this size their rounding does not show.
constexpr int kMeasuringSize = 512;

struct Close {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Font = std::unique_ptr<TTF_Font, Close>;

struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

// Left counts from the pen and top from the baseline upwards, so either can be negative.
Metrics measure(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, nullptr, nullptr, &metrics.top,
                       &metrics.advance);
    return metrics;
}

std::uint8_t coverage(const SDL_Surface& surface, int x, int y) {
    // Blended text has 32-bit ARGB pixels, with alpha in the highest byte. The pitch is in bytes,
    // hence the division.
    const auto* const pixels = static_cast<const Uint32*>(surface.pixels);
    return static_cast<std::uint8_t>(pixels[y * (surface.pitch / 4) + x] >> 24);
}

// The high corner lies one past the ink: columns 3 to 7 give x 3 and width 5. Without any ink, as
// for a space, low stays beyond high and the size is held at zero.
SDL_Rect findInk(const SDL_Surface& surface) {
    SDL_Point low{surface.w, surface.h};
    SDL_Point high{0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverage(surface, x, y) == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
        }
    }
    return {low.x, low.y, std::max(0, high.x - low.x), std::max(0, high.y - low.y)};
}

class SdlFontFace : public FontFace {
public:
    explicit SdlFontFace(std::string bytes)
        : bytes_(std::move(bytes)), measuring_(open()), painting_(open()) {}

    float capitalHeight() override { return shareOfSize(measure(measuring_.get(), 'H').top); }

    float advance(char32_t character) override {
        const auto [known, isNew] = advances_.try_emplace(character);
        if (isNew) known->second = shareOfSize(measure(measuring_.get(), character).advance);
        return known->second;
    }

    float kerning(char32_t left, char32_t right) override {
        return shareOfSize(TTF_GetFontKerningSizeGlyphs32(measuring_.get(), left, right));
    }

    Glyph paint(char32_t character, int pixelSize, int outline) override {
        TTF_Font* const font = painting_.get();
        // The outline must be off while measuring, since SDL_ttf counts it into the metrics; the
        // pen adds it by itself.
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, pixelSize);
        const Metrics metrics = measure(font, character);
        // SDL_ttf moves the pen to make room for the outline and for whatever sticks out.
        const SDL_Point pen{std::max(0, -metrics.left) + outline,
                            std::max(TTF_FontAscent(font), metrics.top) + outline};

        TTF_SetFontOutline(font, outline);
        const std::unique_ptr<SDL_Surface, Close> surface(
            TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
        if (!surface) return {};

        const SDL_Rect ink = findInk(*surface);
        Image image = Image::filled(ink.w, ink.h, kWhite);
        for (int y = 0; y < ink.h; ++y) {
            for (int x = 0; x < ink.w; ++x) {
                image.at(x, y).a = coverage(*surface, ink.x + x, ink.y + y);
            }
        }
        // The offset leads from the pen to the lower left of the ink, with y upwards, while the
        // surface counts rows downwards. With the pen at row 20 and ink of 14 rows from row 8, it
        // is 20 - 22 = -2: the glyph hangs two pixels below the baseline.
        return {std::move(image), {ink.x - pen.x, pen.y - (ink.y + ink.h)}};
    }

private:
    // An advance of 256 pixels at the measuring size gives 0.5.
    static float shareOfSize(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

    Font open() const {
        if (!TTF_WasInit() && TTF_Init() != 0) throw MalformedAsset{TTF_GetError()};
        SDL_RWops* const source =
            SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        // SDL_TRUE hands the stream over to SDL_ttf, which closes it.
        Font font(TTF_OpenFontRW(source, SDL_TRUE, kMeasuringSize));
        if (!font) throw MalformedAsset{TTF_GetError()};
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    /// The fonts go on reading from these.
    std::string bytes_;
    // Both must stay declared after the bytes: members are made in this order and destroyed in
    // reverse, so the bytes are there before the fonts open and until they have closed.
    Font measuring_;
    Font painting_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace

std::shared_ptr<FontFace> FontFace::load(std::string_view file) {
    return AssetCache<FontFace>::get(file, [file] {
        std::optional<std::string> bytes = readAsset(file);
        return bytes ? std::make_shared<SdlFontFace>(std::move(*bytes)) : nullptr;
    });
}

}  // namespace engine
