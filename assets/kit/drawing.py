"""Pictures from SVG, colour emoji and lettering. Every picture is a Pillow RGBA image."""

import io
import subprocess
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from kit import palette

SOURCES = Path(__file__).parent.parent
FONTS = Path("/usr/share/fonts")
TITLE_FONT = next(FONTS.rglob("[Cc]herry[Bb]omb*.[ot]tf"))
TEXT_FONT = next(FONTS.rglob("Dosis-ExtraBold.[ot]tf"))
EMOJI_FONT = next(FONTS.rglob("NotoColorEmoji.ttf"))
EMOJI_FONT_SIZE = 109  # The only size the emoji font has.


def blank(width, height):
    return Image.new("RGBA", (width, height))


def svg(width, height, body, scale=1):
    """Draws SVG elements given in a space of width x height, y pointing down."""
    document = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" stroke-linejoin="round" stroke-linecap="round">'
        f"{body}</svg>"
    )
    return _render(document.encode(), scale)


def svg_file(name, scale=1):
    """Draws an SVG file, named from the top of the asset sources."""
    return _render((SOURCES / name).read_bytes(), scale)


def _render(document, scale):
    command = ["rsvg-convert", "--zoom", str(scale)]
    png = subprocess.run(command, input=document, stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def emoji(character, size):
    """A colour emoji that just fits a square of `size`."""
    image = blank(160, 160)
    font = ImageFont.truetype(str(EMOJI_FONT), EMOJI_FONT_SIZE)
    ImageDraw.Draw(image).text((8, 8), character, font=font, embedded_color=True)
    return fitted(image.crop(image.getbbox()), size, size)


def lettering(text, size, colour=palette.WHITE, outline=palette.INK, width=3, font=TITLE_FONT):
    """One line of outlined text, cut to its ink."""
    face = ImageFont.truetype(str(font), size)
    left, top, right, bottom = face.getbbox(text, stroke_width=width)
    image = blank(right - left, bottom - top)
    ImageDraw.Draw(image).text((-left, -top), text, colour, face, stroke_width=width,
                               stroke_fill=outline)
    return image


def fitted(image, width, height):
    """The image scaled, without stretching, to the middle of a picture of the given size."""
    scale = min(width / image.width, height / image.height)
    size = max(1, round(image.width * scale)), max(1, round(image.height * scale))
    return stacked(blank(width, height), image.resize(size, Image.LANCZOS))


def placed(base, image, x, y):
    """A copy of `base` with the middle of `image` at (x, y) from its top left."""
    result = base.copy()
    result.alpha_composite(image, (round(x - image.width / 2), round(y - image.height / 2)))
    return result


def stacked(base, *images):
    """The images centred over one another, the first lowest."""
    for image in images:
        base = placed(base, image, base.width / 2, base.height / 2)
    return base


def outlined(image, width, colour=palette.INK):
    """The image with a smooth outline. It needs `width` free pixels around its shape."""
    spread = image.getchannel("A").filter(ImageFilter.GaussianBlur(width * 0.7))
    outline = Image.new("RGBA", image.size, colour)
    outline.putalpha(spread.point(lambda alpha: min(255, max(0, (alpha - 8) * 9))))
    return stacked(outline, image)
