"""What lies under or over a piece: jelly, locks, oil and wind. None may hide the piece."""

from art.board.obstacles import OIL, STEEL
from art.board.paint import (around, box, circle, clipped, cord, drop, edge_colour, faded, fill,
                             flat, gloss, glow, line, moved, scallop, solid, spiral, tile)
from kit.palette import GOLD, WHITE, darker, lighter

# By layers, from one. The first is pale and the rest deep, so that even in grey one layer is told
# from two; beads in the corners, which no piece covers, count the layers from two on.
JELLIES = "#c8f4ff", "#f06aae", "#3cc2a0", "#f08c3c", "#9670e0"
WIND = "#cdeeff"


def jelly(layers):
    tint = JELLIES[layers - 1]
    if layers == 1:
        slab = solid(tile(5, 18), tint, line(tile(9, 15), WHITE, 4, 0.7), 2)
        return faded(slab, 0.92) + gloss(22, 17, 9, 3.5, -30)
    # A second slab shows on top of the first as a pale rim inside the edge.
    slab = solid(tile(5, 18), tint, line(tile(11, 13), lighter(tint, 0.6), 5), 2)
    places = (18, 18), (110, 110), (110, 18), (18, 110)
    beads = "".join(flat(circle(x, y, 10), WHITE, 2.5, darker(tint, 0.5))
                    for x, y in places[:layers])
    rim = cord(tile(7, 16), GOLD, 6, 2) if layers == 5 else ""
    return slab + rim + beads


def chain(tint):
    """A chain lying level across the cell, long enough to reach its corners when turned."""
    rings = "".join(cord(box(x, 56, 24, 16, 8), tint, 5, 2.5) for x in range(-16, 130, 34))
    links = "".join(cord(f"M{x} 64h16", lighter(tint), 5, 2.5) for x in range(5, 120, 34))
    return moved(rings + links, scale=0.92)


def padlock(tint):
    keyhole = fill(circle(64, 76, 9) + "M59 78h10l3 22h-16Z", edge_colour(tint))
    return (cord("M42 56V40a22 22 0 0 1 44 0V56", STEEL, 11, 6)
            + solid(box(22, 52, 84, 64, 16), tint, keyhole, 7))


def lock(layers):
    """One silver chain, or two golden ones."""
    if layers == 1:
        return moved(chain(STEEL), degrees=-45) + moved(padlock(STEEL), 64, 64, 0.42)
    chains = moved(chain(GOLD), degrees=-45) + moved(chain(GOLD), degrees=45)
    return chains + moved(padlock(GOLD), 64, 64, 0.42)


def oil(layers):
    """A film that drips from above; the second layer also fills the cell from below."""
    outline = tile(5, 18)
    drips = ("M0 0H128V26Q116 24 115 40Q113 54 104 52Q97 50 96 36Q94 24 82 26Q74 28 73 36"
             "Q66 46 60 36Q56 24 44 26Q35 28 34 48Q32 62 23 60Q15 58 15 42Q14 28 0 28Z")
    tint = OIL if layers == 1 else darker(OIL, 0.22)
    coat = fill(outline, "#fff0c0", 0.16) + solid(drips, tint, edge=2)
    if layers == 2:
        coat += solid("M0 99Q18 87 40 99T84 99T128 97V128H0Z", tint, edge=2)
        coat += "".join(fill(drop(x, 114, 5), lighter(OIL, 0.7)) for x in (52, 76))
    return clipped(coat, outline) + cord(outline, tint, 3, 2) + gloss(30, 15, 13, 3.5, -4)


def cloud():
    """Lies under the whirl, and stays for a move after the wind has gone."""
    puffs = solid(scallop(64, 64, 9, 46, 9), "#8fb4dc", edge=2.5)
    return faded(puffs + line(spiral(1.6, 4, 34), WIND, 5), 0.8)


def whirl():
    arm = spiral(0.62, 5, 54)
    arms = around(line(arm, "#3d6fb0", 15), 3) + around(line(arm, WHITE, 9), 3)
    return glow(64, 64, 58, WIND, 0.5) + arms + fill(circle(64, 64, 9), WHITE)


def drawings():
    """{frame: drawing} of every layer."""
    return {
        **{f"jelly{layers}": jelly(layers) for layers in range(1, 6)},
        **{f"lock{layers}": lock(layers) for layers in (1, 2)},
        **{f"oil{layers}": oil(layers) for layers in (1, 2)},
        "wind_broken": cloud(),
        "wind": whirl(),
    }
