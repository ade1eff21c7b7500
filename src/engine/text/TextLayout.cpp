#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/text/FontFace.h"

namespace engine {

namespace {

/// From one baseline to the next, as a share of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestFontSize = 4;
/// Scripts from here on are written without spaces, and may be broken after any character.
constexpr char32_t kFirstIdeograph = 0x2e80;

/// Widths are shares of the font size.
struct Line {
    std::u32string_view text;
    float width = 0;
};

float advanceOf(std::u32string_view text, std::size_t index, FontFace& face) {
    const bool isLast = index + 1 == text.size();
    return face.advance(text[index]) + (isLast ? 0 : face.kerning(text[index], text[index + 1]));
}

/// Takes as much off the front of a paragraph as fits a line. A word that is too long for any line
/// stays whole, unless it may be broken anywhere.
Line takeLine(std::u32string_view& paragraph, FontFace& face, float limit, TextWrap wrap) {
    Line fitting;
    float width = 0;
    std::size_t length = 0;
    for (; length < paragraph.size(); ++length) {
        const char32_t character = paragraph[length];
        if (character == ' ' || character >= kFirstIdeograph) {
            fitting = {paragraph.substr(0, length), width};
        }
        const float advance = advanceOf(paragraph, length, face);
        const bool canBreak = !fitting.text.empty() || (wrap == TextWrap::Anywhere && length > 0);
        if (width + advance > limit && canBreak) break;
        width += advance;
    }
    if (length == paragraph.size() || fitting.text.empty()) {
        fitting = {paragraph.substr(0, length), width};
    }
    paragraph.remove_prefix(fitting.text.size());
    if (paragraph.starts_with(' ')) paragraph.remove_prefix(1);
    return fitting;
}

std::vector<Line> breakLines(std::u32string_view text, FontFace& face, float limit, TextWrap wrap) {
    if (wrap == TextWrap::Never) limit = std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        do {
            lines.push_back(takeLine(paragraph, face, limit, wrap));
        } while (!paragraph.empty());
    }
    return lines;
}

Size extentOf(const std::vector<Line>& lines, float fontSize) {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return Size(widest, static_cast<float>(lines.size()) * kLineHeight) * fontSize;
}

/// Breaks the text for its box, lowering `fontSize` until it fits.
std::vector<Line> fitLines(std::u32string_view text, FontFace& face, const TextStyle& style,
                           float& fontSize) {
    const float room = style.box.width - 2 * style.outlineWidth;
    for (;; fontSize *= kShrinkStep) {
        std::vector<Line> lines = breakLines(text, face, room / fontSize, style.wrap);
        const Size extent = extentOf(lines, fontSize);
        const bool fits = extent.width <= room && extent.height <= style.box.height;
        if (fits || fontSize <= kSmallestFontSize) return lines;
    }
}

/// How much of a line's spare room lies to its left.
float shareOnTheLeft(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

}  // namespace

TextLayout TextLayout::of(std::u32string_view text, FontFace& face, const TextStyle& style) {
    float fontSize = style.fontSize;
    const bool boxed = style.box != Size();
    const std::vector<Line> lines =
        boxed ? fitLines(text, face, style, fontSize) : breakLines(text, face, 0, TextWrap::Never);
    const Size extent = extentOf(lines, fontSize);
    const float margin = style.outlineWidth;

    TextLayout layout;
    layout.fontSize = fontSize;
    layout.size = boxed ? style.box : Size(extent.width + 2 * margin, extent.height);

    // Capitals stand in the middle of their line, which is what looks centred on a button.
    const float spareHeight = style.startsAtTop ? 0 : layout.size.height - extent.height;
    float baseline =
        layout.size.height - (spareHeight + (kLineHeight + face.capitalHeight()) * fontSize) / 2;
    for (const Line& line : lines) {
        const float spareWidth = layout.size.width - 2 * margin - line.width * fontSize;
        layout.end = {margin + spareWidth * shareOnTheLeft(style.align), baseline};
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            layout.characters.push_back({line.text[i], layout.end});
            layout.end.x += advanceOf(line.text, i, face) * fontSize;
        }
        baseline -= kLineHeight * fontSize;
    }
    return layout;
}

}  // namespace engine
