"""The interface's surfaces put together as flat pictures, for screens that have no layout."""

from PIL import Image, ImageDraw, ImageEnhance, ImageFont

from art.ui import surfaces
from art.ui.glyphs import glyph
from kit import drawing, lettering
from kit.palette import INK, edge_of
from kit.ui import DENSITY


def scaled(image, scale):
    return image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)


def composed(base, *pieces):
    """`base` with every (image, x, y) placed on it, from its top left."""
    for piece in pieces:
        base = drawing.placed(base, *piece)
    return base


def _stretched(surface, size, insets):
    """A surface at `size`, with borders (left, top, right, bottom) that keep their shape."""
    surface = scaled(surface, 1 / DENSITY)
    left, top, right, bottom = insets

    def bands(first, last, old, new):
        return (((0, first), (0, first)), ((first, old - last), (first, new - last)),
                ((old - last, old), (new - last, new)))

    result = drawing.blank(*size)
    for (x0, x1), (to_x0, to_x1) in bands(left, right, surface.width, size[0]):
        for (y0, y1), (to_y0, to_y1) in bands(top, bottom, surface.height, size[1]):
            if x1 > x0 and y1 > y0:
                part = surface.crop((x0, y0, x1, y1)).resize((to_x1 - to_x0, to_y1 - to_y0))
                result.paste(part, (to_x0, to_y0))
    return result


def frame(width, height):
    return _stretched(surfaces.frame(), (width, height), (110, 160, 110, 88))


def well(width, height):
    return _stretched(surfaces.well(), (width, height), [30] * 4)


def plate(width):
    return _stretched(surfaces.plate(), (width, 48), (26, 0, 26, 0))


def ribbon(colour, words, size=46, shift=0):
    """480 x 112, with its words `shift` to the right of its middle."""
    band = scaled(surfaces.ribbon(colour), 1 / DENSITY)
    return drawing.placed(band, label(words, size, colour), band.width / 2 + shift, 46)


def button(colour, width, sign, words):
    """96 high."""
    face = _stretched(surfaces.button(colour), (width, 96), (46, 0, 46, 0))
    text = label(words, 42, colour)
    left = (width - text.width - 62) / 2
    return composed(face, (drawing.fitted(glyph(sign), 56, 56), left + 24, 42),
                    (text, left + 58 + text.width / 2, 44))


def round_button(colour, sign, size):
    face = drawing.fitted(surfaces.round_button(colour), size, size)
    side = round(size * 0.6)
    return drawing.placed(face, drawing.fitted(glyph(sign), side, side), size / 2, size * 0.44)


def pressed(image):
    held = ImageEnhance.Brightness(scaled(image, 0.94)).enhance(0.92)
    return drawing.stacked(drawing.blank(*image.size), held)


def label(words, size, ground):
    """White words, outlined to suit the colour that they stand on."""
    return lettering.words(words, size, lettering.Style(edge=edge_of(ground)))


def text(lines, size):
    """Centred running text."""
    font = ImageFont.truetype(str(drawing.TEXT_FONT), size)
    image = drawing.blank(640, size * 8)
    ImageDraw.Draw(image).text((320, size * 4), lines, INK, font, "mm", align="center")
    return image.crop(image.getbbox())


def sticker(character, size):
    """An outlined emoji."""
    fruit = drawing.stacked(drawing.blank(140, 140), drawing.emoji(character, 124))
    return drawing.fitted(drawing.outlined(fruit, 3.5), size, size)
