"""The package's two typefaces, and the bitmap fonts of numbers that change."""

from art.ui import props, surfaces
from kit import bitmap_font, drawing, lettering, ui

OUTLINE = 4

# The star gifts' numbers, and what their page shows in place of each once every gift is taken:
# the player's star wears a sash, and the seal on the gift box a tick.
STAR_GIFT_FONT = "fonts/star_gift"
ALL_TAKEN_SASH = "\ue000"
ALL_TAKEN_TICK = "✓"
ALL_TAKEN_WORDS = "All opened!"


def _numbers():
    return bitmap_font.lettered("0123456789:/+-×x", ui.NUMBER_FONT_SIZE, width=OUTLINE)


def _all_taken(height):
    """No taller than the digits, which would otherwise stand lower in their line."""
    band = drawing.fitted(surfaces.ribbon(ui.COLOURS["pink"]), 236, height)
    words = lettering.words(ALL_TAKEN_WORDS, 25, lettering.Style(edge=ui.COLOURS["pink"]))
    sash = drawing.placed(band, words, band.width / 2, height * 0.46)
    tick = drawing.fitted(props.draw(props.tick(), 128), height, height)
    return {ALL_TAKEN_SASH: sash, ALL_TAKEN_TICK: tick}


def build(package):
    package.bytes(ui.TEXT_FONT, drawing.TEXT_FONT.read_bytes())
    package.bytes(ui.TITLE_FONT, drawing.TITLE_FONT.read_bytes())
    numbers = _numbers()
    bitmap_font.write(package, ui.NUMBER_FONT, numbers, kerning=-2 * OUTLINE)
    height = next(iter(numbers.values())).height
    bitmap_font.write(package, STAR_GIFT_FONT, {**numbers, **_all_taken(height)},
                      kerning=-2 * OUTLINE)
