"""The package's two typefaces, and the bitmap font of numbers that change."""

from kit import bitmap_font, drawing, ui

OUTLINE = 4


def build(package):
    package.bytes(ui.TEXT_FONT, drawing.TEXT_FONT.read_bytes())
    package.bytes(ui.TITLE_FONT, drawing.TITLE_FONT.read_bytes())
    glyphs = bitmap_font.lettered("0123456789:/+-×x", ui.NUMBER_FONT_SIZE, width=OUTLINE)
    bitmap_font.write(package, ui.NUMBER_FONT, glyphs, kerning=-2 * OUTLINE)
