"""Props as pictures."""

import re
from dataclasses import dataclass

from PIL import Image

from art.ui.paint import moved
from art.world.paint import embedded
from kit import drawing, layout

DENSITY = 1.125  # Pixels to a unit: a little less than the interface has, to save memory.
ROOM = (360, 480)  # The largest prop fits in it,
FOOT = (180, 380)  # standing here.
SKETCH_GRAIN = 4


@dataclass(frozen=True)
class Cutout:
    """A prop cut to its ink, with the corners of that from its foot: x + y * 1j, y pointing up."""

    image: Image.Image
    low: complex
    high: complex

    @property
    def anchor(self):
        size = self.high - self.low
        return round(-self.low.real / size.real, 4), round(-self.low.imag / size.imag, 4)

    def corners(self, foot, scale=1):
        """The lower left and the upper right of the prop when it stands on a point."""
        return foot + self.low * scale, foot + self.high * scale

    def sprite(self, picture, scale=1, mirror=False, **options):
        scale = round(scale / DENSITY, 3)
        return layout.sprite("", picture, anchor=self.anchor,
                             scale=(-scale if mirror else scale, scale), **options)

    def svg(self, x, y):
        middle = (self.low + self.high) / 2
        return embedded(self.image, x + middle.real, y - middle.imag, (self.high - self.low).real)


def cut_all(props):
    """A cutout of each prop.

    Shading takes time for every pixel of the canvas, inked or not, so a small sketch without it
    first finds how little room each prop needs.
    """
    row = "".join(moved(prop, FOOT[0] + ROOM[0] * index, FOOT[1])
                  for index, prop in enumerate(props))
    sketch = drawing.svg(ROOM[0] * len(props), ROOM[1], re.sub(r' filter="[^"]*"', "", row),
                         1 / SKETCH_GRAIN)
    step = ROOM[0] // SKETCH_GRAIN
    inks = [sketch.crop((x, 0, x + step, sketch.height)).getbbox()
            for x in range(0, sketch.width, step)]
    return [_cut(prop, *(edge * SKETCH_GRAIN for edge in ink)) for prop, ink in zip(props, inks)]


def cut(prop):
    return cut_all([prop])[0]


def _cut(prop, left, top, right, bottom):
    low, high = complex(left - FOOT[0], FOOT[1] - bottom), complex(right - FOOT[0], FOOT[1] - top)
    image = drawing.svg(right - left, bottom - top, moved(prop, -low.real, high.imag), DENSITY)
    return Cutout(image, low, high)
