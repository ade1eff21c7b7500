"""Houses and other built things that more than one land has."""

from art.ui.paint import box, disc, flat, glint, line, moved, oval, path
from art.world.paint import (
    SHADE, WOOD, arch, bead, cord, doorway, drips, footing, inscription, patterned, soft, sticker,
    tower, window,
)
from kit.palette import GOLD, RED, WHITE, darker, lighter


def cottage(wall, roof, icing=None):
    """A gabled house. With `icing` its roof is covered and set with sweets."""
    front = path("M-54-2V-68L0-116L54-68V-2Q0 6-54-2Z")
    eaves = path("M0-146Q40-128 78-66Q72-52 58-58Q30-98 0-112Q-30-98-58-58Q-72-52-78-66"
                 "Q-40-128 0-146Z")
    tiles = "".join(path(f"M{x + y % 12} {y}q6 9 12 0") for x in range(-84, 84, 12)
                    for y in range(-140, -50, 14))
    sweets = "".join(bead(x, y, 6, tint) for x, y, tint in (
        (-60, -74, RED), (-36, -105, "#62c832"), (0, -129, RED), (36, -105, GOLD),
        (60, -74, "#38a8f8")))
    cover = (soft(eaves, icing, 7, darker(roof, 0.1)) + sweets if icing
             else patterned(eaves, roof, line(tiles, darker(roof), 1.6, 0.6)))
    return (footing(150) + soft(box(30, -142, 20, 50, 3), darker(wall, 0.2))
            + soft(box(26, -148, 28, 12, 5), icing or roof, 3) + soft(front, wall, 8) + cover
            + doorway(0, 1, 28, 46, darker(roof, 0.15)) + window(0, -80, 11)
            + window(-35, -34, 9) + window(35, -34, 9))


def castle(wall, roof, trim):
    merlons = "".join(box(x, -104, 15, 20, 4) for x in range(-62, 60, 22))
    bricks = "".join(path(f"M{x} {y}h13")
                     for x, y in ((-56, -22), (-48, -50), (36, -30), (42, -56)))
    return (footing(250) + tower(-44, -70, 38, 82, wall, trim) + tower(44, -70, 38, 82, wall, trim)
            + tower(0, -70, 52, 122, wall, roof) + window(0, -124, 10)
            + patterned(merlons + box(-72, -90, 144, 90), wall, line(bricks, darker(wall), 3, 0.4))
            + soft(path(f"M-72-90H72{drips(-72, 72, -82, 10)}Z"), lighter(trim, 0.5), 4)
            + tower(-88, 2, 46, 108, wall, roof) + tower(88, 2, 46, 108, wall, roof)
            + doorway(0, 2, 46, 62, roof))


def fence(colour="#fff8ec"):
    pickets = "".join(arch(x, 0, 10, 30) for x in range(-32, 33, 16))
    return soft(box(-42, -19, 84, 7, 3), darker(colour, 0.1), 2) + soft(pickets, colour, 3)


def boulders(colour):
    return (footing(60) + soft(path("M-28-2Q-30-30-6-32Q16-32 16-2Q-6 5-28-2Z"), colour)
            + soft(path("M6 2Q6-16 20-16Q32-14 32 2Q20 7 6 2Z"), colour, 4) + glint(-14, -22, 5))


def signboard(first, second, colour, emblem):
    """The name of a land, in two words."""
    board = box(-62, -88, 124, 62, 16)
    return (footing(110) + cord("M-38-30V-2M38-30V-2", WOOD, 9) + soft(board, WOOD)
            + soft(box(-55, -82, 110, 48, 11), colour, 4)
            + inscription(first, 0, -69, 21) + inscription(second, 0, -47, 21)
            + sticker(emblem, -58, -86, 34, -15))


def balloon(colour):
    bag = path("M0-128C58-128 54-66 14-36H-14C-54-66-58-128 0-128Z")
    gores = flat(oval(0, -80, 28, 52), WHITE, 0.9) + flat(oval(0, -80, 11, 52), colour)
    return (line(path("M-12-38L-9-16M12-38L9-16"), darker(WOOD, 0.5), 2)
            + patterned(bag, colour, gores, 9) + soft(box(-16, -40, 32, 7, 3), GOLD, 2)
            + soft(box(-12, -18, 24, 18, 5), WOOD, 4) + glint(-26, -106, 9, -50))


def cloud(shadow=0.14):
    lobes = (box(-104, -30, 208, 56, 28) + disc(-58, -26, 34) + disc(-4, -42, 46)
             + disc(54, -22, 36) + disc(-34, 10, 30) + disc(30, 12, 30))
    curls = path("M-66-8q14-20 36-10M14 2q18-18 40-2")
    return (moved(flat(lobes, SHADE, shadow), y=12)
            + line(lobes, "#b9b6e6", 4) + flat(lobes, "#dfe2fb")
            + moved(flat(lobes, WHITE), -1, -6, 0.95) + line(curls, "#dfe2fb", 4))
