"""The clouds that lie over a land until its door opens."""

import random

from art.world.geography import WIDTH
from kit import layout

ABOVE_BORDER = 90  # The lowest row, so that the door below the land stays in sight,
OVERLAP = 70  # and how far the highest reaches into the next land, which hides the seam.
ROW_STEP = 70
PUFFS_A_ROW = 3  # In each half, from the side to a little past the middle.
PUFF_STEP = (WIDTH / 2 + 10) / (PUFFS_A_ROW - 1)
LIFT_FRAMES = 110


def _rows(region, dice):
    """(x from the side, y up the land, scale) of every puff of a half, from the back to the front."""
    puffs = []
    for row, y in enumerate(range(ABOVE_BORDER, region.land.height + OVERLAP, ROW_STEP)):
        shift = dice.uniform(0, 0.3)
        for column in range(PUFFS_A_ROW):
            x = (column + shift) * PUFF_STEP + dice.uniform(-20, 20)
            puffs.append((x, y + dice.uniform(-10, 10), dice.uniform(1.2, 1.4)))
    # A higher puff stands behind a lower one, as the clouds seem to come towards the viewer.
    return sorted(puffs, key=lambda puff: -puff[1])


def cover(name, region, puff):
    """A bank of clouds over the whole land, in two halves that part. `puff` makes one cloud."""
    dice = random.Random(region.base)

    def side(which, origin, inward):
        puffs = [puff(scale, mirror=inward < 0, at=(origin + inward * x, y))
                 for x, y, scale in _rows(region, dice)]
        drifting = layout.node(f"{name}_{which}", children=puffs)
        return layout.node(f"cloud_{which}", children=[drifting])

    return layout.node(name, at=(0, region.base),
                       children=[side("right", WIDTH, -1), side("left", 0, 1)])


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
