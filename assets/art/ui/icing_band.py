"""The band of icing that runs down from the top of the world map and carries its counters."""

from itertools import pairwise

from art.ui.paint import box, moved, path, puffy, shadow
from art.ui.surfaces import ICING
from kit import drawing
from kit.palette import BLUE, GREEN, WHITE, YELLOW
from kit.ui import DENSITY

SIZE = (640, 140)

# The lower edge from right to left: its arches and the tips of its drips in turn.
DRIPS = ((660, 104), (622, 90), (586, 100), (548, 90), (510, 108), (482, 92), (456, 124), (430, 92),
         (394, 102), (358, 90), (322, 110), (290, 90), (256, 100), (222, 92), (196, 120), (170, 92),
         (134, 106), (98, 90), (58, 100), (20, 90), (-20, 104))
SPRINKLES = ((456, 104, 70, YELLOW), (196, 102, 115, WHITE), (322, 94, -20, BLUE),
             (508, 94, 25, WHITE), (134, 92, 15, GREEN), (250, 16, -40, YELLOW),
             (486, 14, 35, GREEN), (8, 14, 60, WHITE), (630, 76, -50, BLUE))


def band():
    data = "M-20 -30H660V104"
    for (x, y), (next_x, next_y) in pairwise(DRIPS):
        pull = (x - next_x) * 0.7
        data += f"C{x - pull} {y} {next_x + pull} {next_y} {next_x} {next_y}"
    shape = path(data + "Z")
    sprinkles = "".join(moved(puffy(box(-7, -2.6, 14, 5.2, 2.6), colour, 0, 1.5), x, y, turn=turn)
                        for x, y, turn, colour in SPRINKLES)
    return shadow(shape, 8, 3, 0.35) + puffy(shape, ICING, 4, 7, shade="#f263a6") + sprinkles


def build(package):
    package.picture("ui/icing_band.png", drawing.svg(*SIZE, band(), DENSITY))
