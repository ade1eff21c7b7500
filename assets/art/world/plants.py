"""Trees, bushes and flowers, of leaf and of sugar."""

import math

from art.ui.paint import (
    around, box, disc, flat, glint, gloss, line, mirrored, moved, oval, path, puffy,
)
from art.world.curves import polyline
from art.world.paint import (
    LEAF, WOOD, bead, cord, dashed, drips, flat_ended, footing, lattice, patterned, snowy, soft,
    sprinkles, sticker, striped_cord,
)
from kit.palette import CREAM, GOLD, RED, WHITE, YELLOW, darker, lighter

TRUNK = path("M-15 1Q-7-8-7-50H7Q7-8 15 1Q0 6-15 1Z")


def _foliage(lobes, colour):
    """Round lobes of (x, y, radius) that read as one crown."""
    lights = "".join(oval(x - radius * 0.2, y - radius * 0.4, radius * 0.5, radius * 0.3, -20)
                     for x, y, radius in lobes[1::2])
    return (soft("".join(disc(*lobe) for lobe in lobes), colour, 9)
            + flat(lights, lighter(colour, 0.55), 0.55))


def tree(colour=LEAF, fruit=None, trunk=WOOD):
    lobes = ((0, -98, 26), (-25, -86, 22), (26, -85, 22), (-33, -60, 20), (33, -60, 20),
             (-14, -52, 21), (14, -52, 21), (0, -74, 25))
    places = ((-27, -62, -12), (4, -94, 8), (25, -60, 14))
    crop = "".join(sticker(fruit, x, y, 22, turn) for x, y, turn in places) if fruit else ""
    return footing(76) + soft(TRUNK, trunk, 3) + _foliage(lobes, colour) + crop


def poplar(colour):
    crown = path("M0-112C22-104 34-58 28-38C22-16-22-16-28-38C-34-58-22-104 0-112Z")
    veins = line(path("M-14-48q5 6 10 0M6-66q5 6 10 0M-10-82q5 6 10 0"), darker(colour), 2, 0.5)
    return footing(50) + moved(soft(TRUNK, WOOD, 3), scale=0.7) + soft(crown, colour, 10) + veins


def bush(colour=LEAF, fruit=None):
    lobes = ((0, -28, 19), (-21, -14, 16), (21, -14, 16), (0, -13, 17))
    places = ((-19, -14, -15), (2, -30, 5), (19, -12, 18))
    crop = "".join(sticker(fruit, x, y, 19, turn) for x, y, turn in places) if fruit else ""
    return footing(70) + _foliage(lobes, colour) + crop


def flowers(colour):
    def bloom(x, y, size):
        petals = "".join(disc(*around(x, y, size, turn), size * 0.68) for turn in range(0, 360, 72))
        return (line(path(f"M{x} {y}Q{x} -4 {x * 0.6} 0"), darker(LEAF), 2.4)
                + puffy(petals, colour, 1.3, 1.5) + flat(disc(x, y, size * 0.55), "#ffa91e"))

    leaves = puffy(oval(-9, -2, 8, 3.5, 20) + oval(9, -2, 8, 3.5, -20), LEAF, 1.3, 2)
    return bloom(0, -24, 6) + bloom(-14, -14, 5) + bloom(14, -13, 5) + leaves


def toadstools(colour):
    cap = path("M-24-20C-24-50 24-50 24-20Q0-12-24-20Z")
    spots = flat(disc(-11, -30, 5) + disc(6, -37, 4) + disc(13, -24, 4), WHITE, 0.92)
    one = soft(path("M-7-20L-9-1Q0 4 9-1L7-20Z"), CREAM, 3) + patterned(cap, colour, spots, 4)
    return footing(52) + moved(one, -6) + moved(one, 20, 4, 0.6, 10)


def palm(lean):
    """Its crown is `lean` to the right of its foot."""
    frond = soft(path("M0 0C14-26 48-22 60 8L47 1L44 7L34-3L29 4L20-4Q10-4 0 0Z"), "#3fc24e", 4)
    half = "".join(moved(frond, scale=scale, turn=turn)
                   for turn, scale in ((-52, 0.8), (32, 0.85), (-10, 1)))
    stem = f"M0-3Q{-lean / 4} -55 {lean} -98"
    rings = line(path(stem), darker(WOOD, 0.25), 13)
    crown = (mirrored(half, 0) + bead(-7, 6, 7.5, "#8a5230") + bead(7, 7, 7.5, "#8a5230"))
    return (footing(56) + cord(stem, lighter(WOOD, 0.2), 13)
            + flat_ended(dashed(rings, 3, 10))
            + moved(crown, lean, -100, turn=lean / 3))


def fronds(colour):
    leaf = soft(path("M0 0C-11-14-8-32 0-44C8-32 11-14 0 0Z"), colour, 4)
    return footing(46) + "".join(moved(leaf, scale=1 - abs(turn) / 300, turn=turn)
                                 for turn in (-64, 64, -32, 32, 0))


def lollipop(colour, swirl=WHITE):
    coil = [complex(*around(0, -84, turn / 27, turn)) for turn in range(0, 1000, 12)]
    return (footing(40) + cord("M0-2V-60", "#fff3f6", 6)
            + patterned(disc(0, -84, 33), colour, line(polyline(coil), swirl, 6, 0.92))
            + gloss(oval(-10, -101, 17, 10, -28), 0.7))


def gumdrops(*colours):
    dome = path("M-18-3C-18-42 18-42 18-3Q0 6-18-3Z")
    sugar = flat("".join(disc(x, y, 1.2) for x, y in ((-9, -10), (2, -16), (9, -8), (6, -25),
                                                      (-1, -6), (11, -17))), WHITE, 0.8)
    places = ((-13, -5, 1), (17, -2, 0.8), (-1, 6, 0.62))
    return footing(62) + "".join(moved(soft(dome, colour) + sugar + glint(-7, -23, 5, -50), *place)
                                 for colour, place in zip(colours, places))


def cane(colour=RED):
    return footing(32) + striped_cord("M0-4V-58A15 15 0 0 1 30-58V-52", colour, 11)


def cone_tree(*scoops):
    """An ice cream that stands on its tip, with its scoops from the lowest up."""
    def scoop(y, colour):
        return soft(path(f"M-27 {y}C-32 {y - 44} 32 {y - 44} 27 {y}{drips(-27, 27, y, 8)}Z"),
                    colour) + glint(-12, y - 21, 6)

    top = -52 - 25 * (len(scoops) - 1)
    return (footing(40) + lattice(path("M-23-52L-5 0Q0 3 5 0L23-52Z"), step=11)
            + "".join(scoop(-52 - 25 * index, colour) for index, colour in enumerate(scoops))
            + sprinkles((-2, top - 12), (12, top - 17), (-15, top - 7), (16, top - 5))
            + bead(0, top - 37, 7, RED))


def fir(colour, trimmed=False):
    """A tree under snow. A trimmed one carries baubles."""
    def tier(y, half):
        skirt = path(f"M0 {y - 52}Q{half * 0.45} {y - 20} {half} {y - 4}"
                     f"{drips(-half, half, y - 4, 6)}Q{-half * 0.45} {y - 20} 0 {y - 52}Z")
        edge = half * 0.66
        cap = path(f"M0 {y - 52}Q{half * 0.35} {y - 28} {edge} {y - 18}"
                   f"{drips(-edge, edge, y - 18, 5)}Q{-half * 0.35} {y - 28} 0 {y - 52}Z")
        return soft(skirt, colour) + flat(cap, "#f4fbff")

    baubles = ((-26, -19, RED), (4, -15, GOLD), (28, -20, "#5ec4ff"), (-14, -46, YELLOW),
               (16, -46, RED), (0, -72, "#ff8cc6"))
    return (footing(70) + soft(box(-7, -20, 14, 22, 4), WOOD, 3)
            + tier(-14, 43) + tier(-42, 34) + tier(-68, 25)
            + "".join(bead(x, y, 4.5, tint) for x, y, tint in baubles if trimmed))


def snowdrift():
    mound = path("M-34 0Q-30-18-14-16Q-2-34 16-18Q32-18 35 0Q0 8-34 0Z")
    berries = "".join(bead(6 + 7 * math.cos(turn), -20 + 4 * math.sin(turn), 4, RED)
                      for turn in (4.6, 0.5, 2.6))
    return snowy(mound) + soft(oval(-7, -26, 10, 4.5, 25) + oval(19, -26, 10, 4.5, -25),
                               "#2f9e62", 2) + berries
