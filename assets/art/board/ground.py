"""The chequered cells and the border around them.

The border lies outside the cells and is put together from three pictures, each turned four ways:
half a side, a corner that reaches out from a cell's middle, and a corner inside a hole. The rim
casts a soft shadow outwards, onto the land around the board and into its holes, so that even a
hole of one cell reads as a way through the board and not as a cell that has lost its piece.
"""

import numpy
from PIL import Image, ImageColor

from art.board.paint import CELL, MIDDLE
from kit import palette

# Opaque, so that nothing of the land behind the board shows through the cells.
CELL_COLOURS = {1: (52, 56, 110, 255), 2: (70, 77, 142, 255)}
RIM = 17  # Its outline ends 2 px earlier, so that the fading edge fits the picture.
CORNER_RADIUS = 18  # Of the border's inner edge; any more would bare the square cell under it.

# The board draws this sheet unfiltered at less than half its size, so the colours across the
# border blend over a screen pixel's width: (pixels out from the cell, colour, opacity).
PROFILE = (
    (0.5, "#a85a28", 255),
    (3, palette.CREAM, 255),
    (6, palette.CREAM, 255),
    (10.5, "#f0b45e", 255),
    (13, palette.INK, 255),
    (14.5, palette.INK, 255),
    (RIM, palette.INK, 0),
)
OUTLINE_END = PROFILE[-2][0]

# The board's shadow on the land around it and in its holes: darkest at the rim, and gone half a
# cell out, where a hole's middle is. Each picture knows only the cells next to its own quarter of
# a cell, and those are the nearest ones to each of its points, so the shadow joins up everywhere.
REACH = MIDDLE
SHADOW_COLOUR = ImageColor.getrgb(palette.DUSK)
SHADOW_OPACITY = 0.8


def border(depth):
    """The rim's colours at `depth` pixels outside the cells, as float RGBA from 0 to 1."""
    stops = [stop for stop, _, _ in PROFILE]
    colours = [(*ImageColor.getrgb(colour), opacity) for _, colour, opacity in PROFILE]
    red, green, blue, alpha = (numpy.interp(depth, stops, channel) / 255
                               for channel in zip(*colours))
    alpha *= numpy.interp(depth, (-2, 0), (0, 1))
    return red, green, blue, alpha


def shadow(depth):
    """The shadow's opacity `depth` pixels outside the cells."""
    fade = numpy.clip((depth - OUTLINE_END) / (REACH - OUTLINE_END), 0, 1)
    return SHADOW_OPACITY * (1 - fade) ** 1.5 * numpy.interp(depth, (-2, 0), (0, 1))


def pixel_centres(width, height):
    return numpy.meshgrid(numpy.arange(width) + 0.5, numpy.arange(height) + 0.5)


def picture(shape, width, height):
    """The rim over its shadow. `shape(x, y)` tells how far outside the cells a point of the
    picture lies, and how much shadow falls on it."""
    x, y = pixel_centres(width, height)
    depth, shade = shape(x, y)
    red, green, blue, alpha = border(depth)
    shade = shade * (1 - alpha)
    total = alpha + shade
    safe = numpy.where(total > 0, total, 1)
    channels = [(colour * alpha + (tint / 255) * shade) / safe
                for colour, tint in zip((red, green, blue), SHADOW_COLOUR)]
    pixels = numpy.dstack((*channels, total)) * 255
    return Image.fromarray(pixels.round().clip(0, 255).astype(numpy.uint8))


# Each picture is drawn as it is for turn 0: the left side, the upper left corner. Its coordinates
# have y pointing down.

def left_side(x, y):
    depth = REACH - x
    return depth, shadow(depth)


def outer_corner(x, y):
    """The upper left corner of the board."""
    centre = REACH + CORNER_RADIUS
    depth = numpy.hypot((centre - x).clip(0), (centre - y).clip(0)) - CORNER_RADIUS
    return depth, shadow(depth)


def inner_corner(x, y):
    """The upper left corner of a hole."""
    centre = RIM + 6
    rounded = centre - numpy.hypot((centre - x).clip(0), (centre - y).clip(0))
    square = numpy.minimum(x, y).clip(max=5)  # The edge along the cells keeps their corner.
    # Both sides shade it, most in the corner, as each of them shades the side pieces beyond.
    shade = 1 - (1 - shadow(x)) * (1 - shadow(y))
    return numpy.maximum(rounded, square), shade


PARTS = {
    "line": (left_side, REACH, MIDDLE),
    "outer": (outer_corner, REACH + MIDDLE, REACH + MIDDLE),
    "inner": (inner_corner, MIDDLE, MIDDLE),
}


def build(package):
    frames = {f"map_cell_{number}.png": Image.new("RGBA", (CELL, CELL), colour)
              for number, colour in CELL_COLOURS.items()}
    for name, (shape, width, height) in PARTS.items():
        for turns in range(4):
            image = picture(shape, width, height)
            frames[f"map_bar_{name}_{turns}.png"] = image.rotate(-90 * turns, expand=True)
    package.sheet("tex/map_tex", frames)
