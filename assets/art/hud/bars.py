"""The top and bottom of a level's screen: a sweet stall in each land, and the booster shelf."""

from dataclasses import dataclass

from PIL import Image

from art.ui.paint import (
    box, clipped, disc, flat, graded, grown, halo, line, moved, oval, path, puffy, rim, shadow,
    twinkle,
)
from art.ui.surfaces import CRUST
from kit import drawing
from kit.palette import BERRY, BLUE, GREEN, INK, ORANGE, PURPLE, RED, WHITE, YELLOW, darker, lighter

WIDTH = 640
STALL_HEIGHT = 196
COUNTER_HEIGHT = 124  # The game sets its middle 16 below the stall.
COUNTER_TOP = COUNTER_HEIGHT / 2 - 16 - 4
SHELF_HEIGHT = 180  # Only the upper 107 are on the screen, with the boosters 50 from the top.
AWNING_STRIPES = 15


@dataclass(frozen=True)
class Land:
    sky: str
    horizon: str
    hills: str
    awning: str
    icing: str


LANDS = (
    Land("#6cc8fa", "#e2f8ff", "#8fdc5a", BERRY, "#ff9ccb"),
    Land("#46c8e8", "#fff6cf", "#ffdf8e", ORANGE, "#ffe27a"),
    Land("#f59ad0", "#fff0e0", "#d9a0f0", PURPLE, "#d3a6f7"),
    Land("#ff9f6b", "#ffeeb8", "#c98552", RED, "#9a5a36"),
    Land("#7fa6ee", "#e8f4ff", "#f4faff", BLUE, "#eef8ff"),
)


def _cloud(x, y, scale):
    shape = box(-34, -6, 68, 18, 9) + disc(-10, -6, 14) + disc(11, -4, 11)
    return moved(flat(shape, WHITE, 0.85), x, y, scale)


def _view(land):
    """The land behind the girl."""
    far = path("M0 150Q110 100 230 140T440 128T640 140V196H0Z")
    near = path("M0 170Q150 140 300 172T640 158V196H0Z")
    glitter = "".join(twinkle(x, y, size) for x, y, size in ((205, 108, 7), (438, 52, 6)))
    return (graded(box(0, 0, WIDTH, STALL_HEIGHT), land.sky, land.horizon)
            + f'<g opacity="0.6">{halo(disc(320, 130, 130), WHITE)}</g>'
            + _cloud(212, 66, 0.9) + _cloud(436, 92, 0.75) + glitter
            + flat(far, lighter(land.hills, 0.4)) + flat(near, land.hills)
            + rim(near, WHITE, 4, 0.45))


def _awning(colour):
    width = WIDTH / AWNING_STRIPES
    flaps = [box(index * width, -30, width, 54, 17) for index in range(AWNING_STRIPES)]
    stripes = "".join(puffy(flap, "#fff8f4" if index % 2 else colour, 0, 4,
                            darker(lighter(colour, 0.6), 0.1) if index % 2 else None)
                      for index, flap in enumerate(flaps))
    edge = "".join(flaps)
    return shadow(edge, 6, 3, 0.25) + grown(edge, darker(colour, 0.6), 2) + stripes


def stall(land):
    return drawing.svg(WIDTH, STALL_HEIGHT, _view(land) + _awning(land.awning))


def _icing(top, depth, colour):
    """A band that hangs in scallops to `depth` below its top."""
    scallops = "".join(oval(x, top + depth - 11, 21, 11) for x in range(0, WIDTH + 1, 40))
    shape = box(-10, top, WIDTH + 20, depth - 9) + scallops
    return (shadow(shape, 4, 1.5, 0.25) + grown(shape, darker(colour, 0.62), 2.5)
            + flat(shape, colour) + rim(shape, darker(colour, 0.2), -4)
            + line(path(f"M0 {top + 4}H{WIDTH}"), WHITE, 3, 0.55))


def _wafer(top, bottom):
    slab = box(-10, top, WIDTH + 20, bottom - top)
    height = bottom - top
    grid = "".join(path(f"M{x} {top}l{height} {height}M{x} {bottom}l{height} {-height}")
                   for x in range(-160, WIDTH, 32))
    return (shadow(slab, 5, 2, 0.35) + grown(slab, INK, 3)
            + graded(slab, lighter(CRUST, 0.25), CRUST)
            + clipped(line(grid, "#cf7430", 2.5, 0.3), slab) + rim(slab, "#cf7430", -6))


def counter(land):
    """The girl stands behind it, and the star bar lies on its front."""
    body = _wafer(COUNTER_TOP, COUNTER_HEIGHT - 8) + _icing(COUNTER_TOP, 24, land.icing)
    return drawing.svg(WIDTH, COUNTER_HEIGHT, body)


def shelf():
    return drawing.svg(WIDTH, SHELF_HEIGHT, _wafer(30, SHELF_HEIGHT + 20) + _icing(30, 26, "#9a5a36"))


def build(package):
    for number, land in enumerate(LANDS, 1):
        package.picture(f"panel/panel_up_{number}.png", stall(land))
        package.picture(f"panel/panel_up_bar_{number}.png", counter(land))
    package.picture("panel/panel_up_white.png", Image.new("RGBA", (WIDTH, STALL_HEIGHT), WHITE))
    package.picture("panel/panel_down.png", shelf())
