"""The clouds that lie over a land until its door opens."""

from art.world.geography import WIDTH
from kit import layout

# From the back to the front: how far from the side, how far up the land, and the scale.
BANK = ((20, 420, 1.05), (90, 290, 1.3), (255, 235, 1.15), (20, 180, 1.2), (175, 150, 1.2),
        (290, 105, 0.95), (50, 85, 0.9))
STRAY_STEP = 330
LIFT_FRAMES = 110


def cover(name, region, puff):
    """A bank at the land's start and strays along its sides. `puff` makes one cloud."""
    def side(which, origin, inward, rise):
        strays = [(10, y + 5 * rise, 0.95)
                  for y in range(700, region.end - region.base - 350, STRAY_STEP)]
        puffs = [puff(scale, mirror=inward < 0, at=(origin + inward * x, y + rise))
                 for x, y, scale in (*strays, *BANK)]
        drifting = layout.node(f"{name}_{which}", children=puffs)
        return layout.node(f"cloud_{which}", children=[drifting])

    return layout.node(name, at=(0, region.base),
                       children=[side("right", WIDTH, -1, 28), side("left", 0, 1, 0)])


def drift(timeline, name):
    for which, reach in (("left", 9), ("right", -9)):
        timeline.track(f"{name}_{which}", "x", (0, -reach), (240, reach), (480, -reach),
                       ease="sine_in_out")


def lift():
    """The two halves part and fade."""
    timeline = layout.Timeline()
    for which, reach in (("left", -420), ("right", 420)):
        timeline.track(f"cloud_{which}", "x", (20, 0), (LIFT_FRAMES, reach, "sine_in"))
        timeline.track(f"cloud_{which}", "opacity", (60, 255), (LIFT_FRAMES, 0))
    return timeline.track("", "visible", (0, True), (LIFT_FRAMES, False))
