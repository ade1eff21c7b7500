"""The light around a booster that waits for a touch on the board."""

from art.ui.paint import around, disc, line
from kit import drawing, layout, ui
from kit.palette import GOLD, WHITE, YELLOW

RING = "csb_effect/armed_ring.png"
# The light hugs the booster's 74 px picture, and stays within 40 px of its middle even when it
# swells: a lesson lights the button through a round hole that fades in from 42 px.
RADIUS = 34
SPARK, SPARK_RADIUS = 12, 32


def _ring():
    circle = disc(64, 64, RADIUS)
    glow = "".join(line(circle, YELLOW, width, 0.25) for width in (9, 6))
    return drawing.svg(128, 128, glow + line(circle, GOLD, 5) + line(circle, WHITE, 2.5))


def build(package):
    package.picture(RING, _ring())
    circling = layout.Timeline().track("", "rotation", (0, 0), (150, 360))
    sparks = [ui.icon("twinkle", SPARK, at=around(0, 0, SPARK_RADIUS, turn), loop=ui.pulse(0.2, 40))
              for turn in (0, 120, 240)]
    layout.write(package, "csb_effect/e_daoju_shiyong_ui.csb", ui.group("", [
        layout.sprite("", RING, loop=ui.pulse(0.02, 50)),
        ui.group("", sparks, loop=circling),
    ]))
