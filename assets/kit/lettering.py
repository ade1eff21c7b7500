"""Shaded, outlined letters, for words and digits that are pictures."""

import functools
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFont, ImageOps

from kit import drawing
from kit.palette import GOLD, INK, WHITE, edge_of, lighter

OVERSAMPLING = 4


@dataclass(frozen=True)
class Style:
    """The colours of letters. `outline` and `drop` are shares of the font size."""

    top: str = WHITE
    bottom: str = WHITE
    edge: str = INK
    outline: float = 0.09
    drop: float = 0.05


PLAIN = Style()
GOLDEN = Style("#fffbd0", GOLD)


def tinted(colour):
    return Style(lighter(colour, 0.8), lighter(colour, 0.1), edge_of(colour))


@functools.cache
def _face(size):
    return ImageFont.truetype(str(drawing.TITLE_FONT), round(size))


def _line(text, size, style):
    """The text with its baseline at one and a quarter times `size` from the top."""
    face, stroke = _face(size), round(size * style.outline)
    canvas = round(face.getlength(text) + size), round(size * 2)

    def mask(width, drop=0):
        image = Image.new("L", canvas)
        ImageDraw.Draw(image).text((size / 2, size * 1.25 + drop), text, 255, face, "ls",
                                   stroke_width=width)
        return image

    ramp = Image.new("L", canvas)
    ramp.paste(255, (0, round(size * 1.2), *canvas))
    ramp.paste(Image.linear_gradient("L").resize((canvas[0], round(size * 0.6) + 1)),
               (0, round(size * 0.6)))
    letters = Image.new("RGB", canvas, style.edge)
    letters.paste(ImageOps.colorize(ramp, style.top, style.bottom), mask=mask(0))
    shape = mask(stroke)
    shape.paste(255, mask=mask(stroke, size * style.drop))
    letters.putalpha(shape)
    return letters


def words(text, size, style=PLAIN):
    """One line of text, cut to its ink."""
    large = _line(text, size * OVERSAMPLING, style)
    return large.crop(large.getchannel("A").getbbox()).reduce(OVERSAMPLING)


def letter(character, size, style=PLAIN):
    """One letter, uncut, so that all letters centred on a line stand on the same baseline."""
    return _line(character, size * OVERSAMPLING, style).reduce(OVERSAMPLING)


def width(text, size):
    """How far the text moves the pen."""
    return _face(size).getlength(text)


def strip(characters, width, height, style=PLAIN, kerning=0):
    """The characters side by side in equal cells, as large as a label with that kerning allows."""
    size = height * OVERSAMPLING
    _, top, _, bottom = _line("0123456789", size, style).getchannel("A").getbbox()
    lines = [_line(character, size, style) for character in characters]
    boxes = [line.getchannel("A").getbbox() for line in lines]
    cuts = [line.crop((box[0], top, box[2], bottom)) for line, box in zip(lines, boxes)]

    # Neighbours may share an outline, and a clear pixel all round keeps cells from bleeding.
    down = (height - 2) / (bottom - top)
    room = min(width - 2, width + kerning + size * style.outline * down)
    across = min(down, room / max(cut.width for cut in cuts))
    image = drawing.blank(width * len(characters), height)
    for index, cut in enumerate(cuts):
        glyph = cut.resize((round(cut.width * across), height - 2), Image.LANCZOS)
        image.paste(glyph, (index * width + (width - glyph.width) // 2, 1))
    return image
