"""The clouds that lie over a land until its door opens.

A bank is one crowd of puffs, each in front of those above it, so that it has no seam: not down
the middle, where its two halves part when it lifts, nor where it meets the bank of the next land.
Its rows run on from one land to the next, and a lower bank is drawn over a higher one, as a lower
puff is over a higher one within a bank.
"""

import math
import random

from art.world.geography import WIDTH
from kit import layout

ABOVE_BORDER = 90  # The lowest row, so that the door below the land stays in sight.
ROW_STEP = 64  # About; each land fits a whole number of rows.
PUFF_STEP = 150
STEPS = (0.85, 1.1)  # The spaces between puffs, as parts of a step.
WOBBLE = (28, 10)  # How far a puff strays from its place in the rows, across and up.
SCALES = (1.1, 1.45)
# The lowest row is the edge of the bank: big puffs that hang low between smaller ones that do
# not, each of (scales, how far above the border its lowest point is).
EDGE_PUFFS = (((1.3, 1.5), (10, 20)), ((0.95, 1.15), (28, 44)))
EDGE_STEPS = (0.7, 0.85)  # Closer than the rest, so that nothing shows between them.
MIDDLE_WOBBLE = 60  # How far either half reaches past the middle.
SWAY = (4, 8)  # How far a puff drifts to either side,
SWAY_FRAMES = (300, 560)  # and in how long it drifts there and back.
LIFT_FRAMES = 110
LIFT_REACH = 420
SIDES = ("left", "right")


def _puffs(region, below, dice):
    """(x, y up the land, scale, mirrored, side) of every puff of a bank, from back to front.

    `below` is how far a puff reaches below its place at scale 1.
    """
    rows = max(1, round(region.land.height / ROW_STEP))
    step = region.land.height / rows
    puffs = []
    for row in range(rows):
        # Each row starts half a step from the last, and then somewhere near that, so that
        # no puff stands above another for long.
        x, count = -PUFF_STEP * ((row % 2) / 2 + dice.uniform(0.1, 0.4)), dice.randrange(2)
        while x < WIDTH + PUFF_STEP / 2:
            across = x + dice.uniform(-WOBBLE[0], WOBBLE[0])
            if row:
                scale = dice.uniform(*SCALES)
                up = ABOVE_BORDER + row * step + dice.uniform(-WOBBLE[1], WOBBLE[1])
            else:
                scales, lowest = EDGE_PUFFS[count % 2]
                scale = dice.uniform(*scales)
                up = dice.uniform(*lowest) + below * scale
            side = SIDES[across + dice.uniform(-MIDDLE_WOBBLE, MIDDLE_WOBBLE) >= WIDTH / 2]
            puffs.append((across, up, scale, dice.random() < 0.5, side))
            x, count = x + PUFF_STEP * dice.uniform(*EDGE_STEPS if not row else STEPS), count + 1
    return sorted(puffs, key=lambda puff: (-puff[1], puff[0]))


def _sway(x, dice):
    """A loop that drifts a puff from its place and back, starting at any point of the way."""
    reach, frames = dice.uniform(*SWAY), round(dice.uniform(*SWAY_FRAMES))
    half, start = frames / 2, dice.uniform(0.05, 0.95)
    peak, first = round(start * half), round(x + reach * math.cos(math.pi * start), 1)
    return layout.Timeline().track(
        "", "x", (0, first), (peak, round(x + reach, 1), "sine_out"),
        (peak + round(half), round(x - reach, 1), "sine_in_out"), (frames, first, "sine_in"))


def cover(name, region, puff, below):
    """A bank of clouds over the whole land. `puff` makes one cloud, which reaches `below` its
    place at scale 1.

    Each puff lies in a node named for the half it leaves with and its place in that half, which
    the lift moves.
    """
    dice, counts, children = random.Random(region.base), dict.fromkeys(SIDES, 0), []
    for x, y, scale, mirror, side in _puffs(region, below, dice):
        cloud = puff(scale, mirror=mirror, at=(round(x, 1), round(y, 1)), loop=_sway(x, dice))
        children.append(layout.node(f"cloud_{side}_{counts[side]}", children=[cloud]))
        counts[side] += 1
    return layout.node(name, at=(0, region.base), children=children), max(counts.values())


def lift(puffs_a_side):
    """The two halves part and fade."""
    timeline = layout.Timeline()
    for side, reach in zip(SIDES, (-LIFT_REACH, LIFT_REACH)):
        for index in range(puffs_a_side):
            target = f"cloud_{side}_{index}"
            timeline.track(target, "x", (20, 0), (LIFT_FRAMES, reach, "sine_in"))
            timeline.track(target, "opacity", (60, 255), (LIFT_FRAMES, 0))
    return timeline.track("", "visible", (0, True), (LIFT_FRAMES, False))
