#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Text in a TrueType font. All such labels draw from one atlas of glyphs, so they batch.
class TrueTypeLabel : public Label {
public:
    /// Stands in for the fonts of the system, which differ from one device to the next.
    static constexpr std::string_view kDefaultFont = "fonts/font_normal.ttf";

    /// White, centred text. `font` is a packaged file; a name without an extension, such as
    /// "Arial" or "", means the default font. Null when the file is missing or broken.
    static TrueTypeLabel* create(std::string text, std::string font, float fontSize);
    static TrueTypeLabel* create(std::string text, std::string font, const TextStyle& style);

    explicit TrueTypeLabel(const TextStyle& style) : style_(style) {}

    /// As it was given.
    const std::string& fontName() const { return fontName_; }
    /// Keeps the present font, and gives false, when the new one is missing or broken.
    bool setFontName(std::string font);

    const TextStyle& style() const { return style_; }
    const TextLayout& layout() const { return layout_; }

protected:
    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawGlyphs(Renderer& renderer, const DrawState& state, Color color, float outline,
                    Vec2 offset) const;

    TextStyle style_;
    std::string fontName_;
    std::shared_ptr<FontFace> face_;
    TextLayout layout_;
};

}  // namespace engine
