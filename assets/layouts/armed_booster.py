"""The light around a booster that waits for a touch on the board."""

from art.ui.paint import around, disc, line
from kit import drawing, layout, ui
from kit.palette import GOLD, WHITE, YELLOW

RING = "csb_effect/armed_ring.png"
RADIUS = 43


def _ring():
    circle = disc(64, 64, RADIUS)
    glow = "".join(line(circle, YELLOW, width, 0.2) for width in (34, 26, 18))
    return drawing.svg(128, 128, glow + line(circle, GOLD, 9) + line(circle, WHITE, 4))


def build(package):
    package.picture(RING, _ring())
    circling = layout.Timeline().track("", "rotation", (0, 0), (150, 360))
    sparks = [ui.icon("twinkle", 34, at=around(0, 0, RADIUS, turn), loop=ui.pulse(0.3, 40))
              for turn in (0, 120, 240)]
    layout.write(package, "csb_effect/e_daoju_shiyong_ui.csb", ui.group("", [
        layout.sprite("", RING, loop=ui.pulse(0.06, 50)),
        ui.group("", sparks, loop=circling),
    ]))
