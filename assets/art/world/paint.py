"""The strokes that props share. A prop is SVG text that stands on (0, 0), with y pointing down."""

import base64
import colorsys
import functools
import io

from art.ui.paint import (
    box, clipped, disc, flat, glint, graded, grown, halo, line, moved, oval, path, puffy,
)
from kit import drawing, lettering
from kit.palette import GOLD, PIECES, WHITE, darker, edge_of

OUTLINE = 2.2  # Finer than the interface's, so that scenery stays behind it.
SHADE = "#3a2060"
WOOD = "#c07a3c"
LEAF = "#55bd36"
CHOCOLATE = "#7c4226"
WAFFLE = "#f0b45c"
SNOW = "#f7fcff"
SNOW_SHADE = "#b4cdf0"


def deeper(colour, share):
    """A shade of the ground that, unlike `darker`, keeps a pale colour from turning grey."""
    hue, lightness, saturation = colorsys.rgb_to_hls(*(part / 255
                                                       for part in bytes.fromhex(colour[1:])))
    parts = colorsys.hls_to_rgb(hue, lightness * (1 - share), saturation * (1 - share))
    return "#" + bytes(round(part * 255) for part in parts).hex()


def faint(body, opacity):
    return f'<g opacity="{opacity}">{body}</g>'


def dashed(body, dash, gap):
    return f'<g stroke-dasharray="{dash} {gap}">{body}</g>'


def flat_ended(body):
    return f'<g stroke-linecap="butt">{body}</g>'


def soft(shape, colour, depth=6, shade=None):
    return puffy(shape, colour, OUTLINE, depth, shade)


def snowy(shape, depth=6):
    return soft(shape, SNOW, depth, SNOW_SHADE)


def cord(data, colour, width):
    """An outlined stroke along path data."""
    return line(path(data), edge_of(colour), width + 2 * OUTLINE) + line(path(data), colour, width)


def striped_cord(data, colour, width):
    stripes = line(path(data), colour, width)
    return (line(path(data), edge_of(colour), width + 2 * OUTLINE) + line(path(data), WHITE, width)
            + flat_ended(dashed(stripes, width * 0.8, width * 0.8))
            + moved(line(path(data), WHITE, width / 5, 0.55), -width / 5, -width / 8))


def footing(width):
    """The shadow on the ground."""
    return faint(halo(oval(0, 0, width * 0.62, width * 0.17 + 3), SHADE, 0.6), 0.24)


def patterned(shape, colour, pattern, depth=6):
    """A soft shape with a pattern painted on it."""
    return soft(shape, colour, depth) + clipped(pattern, shape)


def lattice(shape, colour=WAFFLE, step=13):
    """A piece of waffle."""
    grid = "".join(path(f"M{x} 20l-320-320M{x - 320} 20l320-320") for x in range(-160, 480, step))
    return patterned(shape, colour, line(grid, darker(colour, 0.3), 1.8, 0.55))


def drips(left, right, y, depth=14):
    """Path data that goes on from (right, y) to (left, y) in hanging drops."""
    count = max(2, round((right - left) / 19))
    step = (right - left) / count
    lengths = (depth * (0.7, 1.5, 0.9, 1.9, 1.1)[index % 5] for index in range(count))
    return f"L{right} {y}" + "".join(f"c0 {drop} {-step} {drop} {-step} 0" for drop in lengths)


def sprinkles(*places):
    return "".join(flat(oval(x, y, 4, 1.8, index * 67), PIECES[index % len(PIECES)])
                   for index, (x, y) in enumerate(places))


def bead(x, y, radius, colour):
    return (puffy(disc(x, y, radius), colour, min(OUTLINE, radius / 4), radius / 3)
            + glint(x - radius * 0.35, y - radius * 0.4, radius * 0.3))


def arch(x, y, width, height):
    """A shape with a round top whose sill's middle is at (x, y)."""
    radius = width / 2
    return path(f"M{x - radius} {y}v{radius - height}a{radius} {radius} 0 0 1 {width} 0V{y}Z")


def doorway(x, y, width, height, colour=WOOD):
    planks = path(f"M{x - width / 6} {y}v{-height}M{x + width / 6} {y}v{-height}")
    return (soft(arch(x, y, width + 8, height + 4), "#fff3dc", 2)
            + patterned(arch(x, y, width, height), colour, line(planks, darker(colour), 1.3), 3)
            + bead(x + width / 4, y - height * 0.4, 2.6, GOLD))


def window(x, y, radius, frame="#fff3dc"):
    return (soft(disc(x, y, radius + 3), frame, 2) + grown(disc(x, y, radius - 1), "#8a5630", 1.2)
            + graded(disc(x, y, radius - 1), "#fff6b0", "#ffbe3c")
            + line(path(f"M{x - radius} {y}h{2 * radius}M{x} {y - radius}v{2 * radius}"), frame, 2))


def pennant(x, y, colour):
    return (cord(f"M{x} {y}v-24", "#fff3dc", 1.5)
            + puffy(path(f"M{x + 1} {y - 25}q10 0 21 7q-11 5-21 6Z"), colour, 1.6, 2))


def tower(x, y, width, height, wall, roof, stripe=WHITE):
    """A round tower under a swirled, pointed roof."""
    half, top, peak = width / 2, y - height, width * 1.15
    shaft = path(f"M{x - half} {top}V{y - 4}Q{x} {y + 8} {x + half} {y - 4}V{top}Z")
    cone = path(f"M{x - half - 7} {top}Q{x - half / 3} {top - peak / 2} {x} {top - peak}"
                f"Q{x + half / 3} {top - peak / 2} {x + half + 7} {top}"
                f"Q{x} {top + 14} {x - half - 7} {top}Z")
    swirl = "".join(path(f"M{x - width} {top - rise + 12}q{width} 4 {2 * width} -30")
                    for rise in range(0, int(peak), 18))
    side = flat(box(x + half * 0.4, top, half, height + 9), darker(wall), 0.25)
    return (patterned(shaft, wall, side) + soft(arch(x, top + 38, width * 0.3, 20), "#ffd75e", 2)
            + pennant(x, top - peak + 4, GOLD)
            + patterned(cone, roof, line(swirl, stripe, 6, 0.75), 4))


def embedded(image, x, y, width):
    """A picture as SVG, with its middle at (x, y)."""
    png = io.BytesIO()
    image.save(png, "png", compress_level=1)
    height = width * image.height / image.width
    return (f'<image x="{x - width / 2}" y="{y - height / 2}" width="{width}" height="{height}" '
            f'xlink:href="data:image/png;base64,{base64.b64encode(png.getvalue()).decode()}"/>')


@functools.cache
def _sticker(character, size):
    pixels = round(size * 1.5)
    picture = drawing.stacked(drawing.blank(pixels + 12, pixels + 12),
                              drawing.emoji(character, pixels))
    return embedded(drawing.outlined(picture, 2.2 if size > 30 else 1.6), 0, 0, size + 8)


def sticker(character, x, y, size, turn=0):
    """An outlined emoji with its middle at (x, y)."""
    return moved(_sticker(character, size), x, y, turn=turn)


def figure(character, size):
    """An emoji that stands on the ground."""
    return footing(size * 0.8) + sticker(character, 0, -0.42 * size, size)


def inscription(text, x, y, size):
    image = lettering.words(text, size * 2)
    return embedded(image, x, y, image.width / 2)
