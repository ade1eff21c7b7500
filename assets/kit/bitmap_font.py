"""Bitmap fonts.

    glyphs = bitmap_font.lettered("0123456789:/", 32, outline=palette.INK)
    bitmap_font.write(package, "fonts/digits", glyphs, kerning=-4)
"""

import math
from pathlib import Path

from PIL import ImageDraw, ImageFont

from kit import drawing, palette
from kit.package import pack


def write(package, name, glyphs, kerning=0):
    """Writes name.fnt and name.png from {character: image}. The images stand on one line."""
    image, places = pack(glyphs)
    package.picture(f"{name}.png", image)
    package.plist(f"{name}.fnt", {"texture": f"{Path(name).name}.png", "frames": places,
                                  "kerning": kerning})


def lettered(characters, size, colour=palette.WHITE, outline=palette.INK, width=3,
             font=drawing.TITLE_FONT):
    """{character: outlined image}, all of one height. Digits share a width and so hold still."""
    face = ImageFont.truetype(str(font), size)
    _, top, _, bottom = face.getbbox(characters, stroke_width=width, anchor="ls")
    digit_width = max(face.getlength(digit) for digit in "0123456789")

    def glyph(character):
        advance = digit_width if character.isdigit() else face.getlength(character)
        image = drawing.blank(math.ceil(advance) + 2 * width, bottom - top)
        ImageDraw.Draw(image).text((image.width / 2, -top), character, colour, face, anchor="ms",
                                   stroke_width=width, stroke_fill=outline)
        return image

    return {character: glyph(character) for character in characters}
