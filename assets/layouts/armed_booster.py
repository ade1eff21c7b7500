"""The light around a booster that waits for a touch on the board."""

from art.ui.paint import around, disc, line
from kit import drawing, layout, ui
from kit.palette import GOLD, WHITE, YELLOW

RING = "csb_effect/armed_ring.png"
# The light rings the booster's 74-unit picture and, even as it swells and its sparks circle,
# stays within 47 units of its middle: a lesson lights the button through a square hole that
# reaches 10 units past the picture's sides.
RADIUS = 40
GLOW_WIDTHS = (10, 7)
SPARK, SPARK_RADIUS = 17, 36


def _ring():
    circle = disc(64, 64, RADIUS)
    glow = "".join(line(circle, YELLOW, width, 0.25) for width in GLOW_WIDTHS)
    return drawing.svg(128, 128, glow + line(circle, GOLD, 6) + line(circle, WHITE, 3))


def build(package):
    package.picture(RING, _ring())
    circling = layout.Timeline().track("", "rotation", (0, 0), (150, 360))
    sparks = [ui.icon("twinkle", SPARK, at=around(0, 0, SPARK_RADIUS, turn), loop=ui.pulse(0.2, 40))
              for turn in (0, 120, 240)]
    layout.write(package, "csb_effect/e_daoju_shiyong_ui.csb", ui.group("", [
        layout.sprite("", RING, loop=ui.pulse(0.03, 50)),
        ui.group("", sparks, loop=circling),
    ]))
