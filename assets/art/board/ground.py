"""The chequered cells and the border around them.

The border lies outside the cells and is put together from three pictures, each turned four ways:
half a side, a corner that reaches out from a cell's middle, and a corner inside a hole.
"""

import numpy
from PIL import Image, ImageColor

from art.board.paint import CELL, MIDDLE
from kit import palette

# Opaque, so that nothing of the land behind the board shows through the cells.
CELL_COLOURS = {1: (52, 56, 110, 255), 2: (70, 77, 142, 255)}
BORDER = 17  # Its outline ends 2 px earlier, so that the fading edge fits the picture.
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
    (BORDER, palette.INK, 0),
)


def border(depth):
    """The picture whose pixels lie `depth` outside the cells."""
    stops = [stop for stop, _, _ in PROFILE]
    colours = [(*ImageColor.getrgb(colour), opacity) for _, colour, opacity in PROFILE]
    red, green, blue, alpha = (numpy.interp(depth, stops, channel) for channel in zip(*colours))
    alpha *= numpy.interp(depth, (-2, 0), (0, 1))
    return Image.fromarray(numpy.dstack((red, green, blue, alpha)).round().astype(numpy.uint8))


def pixel_centres(width, height):
    return numpy.meshgrid(numpy.arange(width) + 0.5, numpy.arange(height) + 0.5)


def left_side():
    x, _ = pixel_centres(BORDER, MIDDLE)
    return border(BORDER - x)


def outer_corner():
    """The upper left corner of the board."""
    x, y = pixel_centres(BORDER + MIDDLE, BORDER + MIDDLE)
    centre = BORDER + CORNER_RADIUS
    return border(numpy.hypot((centre - x).clip(0), (centre - y).clip(0)) - CORNER_RADIUS)


def inner_corner():
    """The upper left corner of a hole."""
    x, y = pixel_centres(MIDDLE, MIDDLE)
    centre = BORDER + 6
    rounded = centre - numpy.hypot((centre - x).clip(0), (centre - y).clip(0))
    square = numpy.minimum(x, y).clip(max=5)  # The edge along the cells keeps their corner.
    return border(numpy.maximum(rounded, square))


def build(package):
    frames = {f"map_cell_{number}.png": Image.new("RGBA", (CELL, CELL), colour)
              for number, colour in CELL_COLOURS.items()}
    parts = {"line": left_side(), "outer": outer_corner(), "inner": inner_corner()}
    for name, image in parts.items():
        for turns in range(4):
            frames[f"map_bar_{name}_{turns}.png"] = image.rotate(-90 * turns, expand=True)
    package.sheet("tex/map_tex", frames)
