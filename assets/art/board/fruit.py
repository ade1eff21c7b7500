"""The plain pieces. Each has a silhouette of its own, so that none depends on its colour."""

from art.board.paint import (box, circle, cord, fill, flat, gloss, line, moved, oval, polar,
                             scallop, solid, star)
from kit import palette
from kit.palette import (BLUE, CREAM, GREEN, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, darker,
                         lighter)

LEAF = "#4fbf3a"
STALK = "#9a5a2c"
MINT = "#5fe6cf"

# Levels start with the first six; a cannon or a colour change can bring in the last two.
COLOURS = (*palette.PIECES, ORANGE, MINT)


def leaf(x, y, scale, degrees):
    blade = solid("M34 64Q58 36 94 64Q62 90 34 64Z", LEAF, edge=5)
    return moved(blade + line("M42 64H76", darker(LEAF), 3), x, y, scale, degrees)


def strawberry(pattern):
    body = "M64 27C86 17 115 26 114 54C113 82 84 119 64 119C44 119 15 82 14 54C13 26 42 17 64 27Z"
    places = (46, 62), (68, 60), (92, 56), (36, 78), (58, 80), (81, 77), (50, 97), (72, 97)
    seeds = "".join(fill(oval(x, y, 2.6, 4), "#ffe9a0") for x, y in places)
    crown = ("M64 18Q48 8 30 20Q38 27 44 28Q36 36 37 44Q50 43 56 36Q58 45 65 50Q72 44 73 36"
             "Q81 43 93 43Q92 34 85 28Q92 26 98 19Q80 8 64 18Z")
    return (solid(body, RED, pattern or seeds) + cord("M64 20Q63 12 68 8", LEAF, 6)
            + solid(crown, LEAF, edge=3) + gloss(28, 52, 10, 5, -75))


def blueberry(pattern):
    calyx = flat(star(73, 44, 5, 19, 10), "#1d5cb8", 2.5, lighter(BLUE, 0.55))
    return (solid(oval(64, 66, 52, 49), BLUE, pattern) + calyx
            + fill(circle(73, 44, 6), "#123a7a") + gloss(34, 46, 13, 6.5, -52)
            + gloss(24, 66, 4, 3.5))


def lemon(pattern):
    body = ("M13 101Q16 95 14 86C6 44 46 9 87 18Q96 20 102 16C111 12 118 20 115 28Q112 34 114 43"
            "C122 85 82 120 41 111Q32 109 26 113C17 117 10 109 13 101Z")
    places = (88, 74), (78, 88), (94, 60), (64, 96), (76, 72)
    pores = "".join(fill(circle(x, y, 2.2), "#e8a412") for x, y in places)
    return solid(body, YELLOW, pattern or pores) + gloss(45, 42, 20, 7, -40) + gloss(27, 65, 4, 3.5)


def pear(pattern):
    body = ("M64 19C80 19 84 32 87 44C90 56 109 64 109 86C109 110 86 120 64 120"
            "C42 120 19 110 19 86C19 64 38 56 41 44C44 32 48 19 64 19Z")
    places = (86, 88), (76, 100), (92, 98)
    freckles = "".join(fill(circle(x, y, 2.2), darker(GREEN, 0.2)) for x, y in places)
    return (cord("M64 22Q63 13 57 8", STALK, 6) + solid(body, "#7fd62e", pattern or freckles)
            + leaf(87, 18, 0.6, -12) + gloss(39, 76, 12, 6, -58) + gloss(54, 36, 7, 3.5, -70))


def grapes(pattern):
    places = (64, 102), (45, 78), (83, 78), (31, 50), (97, 50), (64, 52)
    berries = "".join(
        solid(circle(x, y, 19), "#a955ee", pattern, 3.5) + gloss(x - 6, y - 8, 6, 3.5)
        for x, y in places)
    return (cord("M64 36Q63 18 72 9", STALK, 7) + fill(circle(64, 68, 28), darker(PURPLE, 0.7))
            + berries + leaf(43, 22, 0.68, 20))


def doughnut(pattern):
    hole = "M50 63a14 13 0 1 0 28 0a14 13 0 1 0-28 0Z"
    colours = WHITE, YELLOW, WHITE, "#7fe3ff"
    sprinkles = "".join(
        moved(line("M60 64h8", colours[i % 4], 4.5), *polar(32, 45 * i + 5, 64, 61), 1, 70 * i)
        for i in range(7))
    dough = solid(oval(64, 66, 53, 51) + hole, "#f5bd70", pattern)
    icing = solid(scallop(64, 60, 9, 42, 6) + hole, "#ff7fc4", pattern or sprinkles, 1.5)
    rim = line(hole, darker(PINK, 0.7), 4)
    return dough + icing + rim + gloss(38, 35, 12, 5, -42)


def orange_slice(pattern):
    peel = "M10 42H118C118 82 96 102 64 102C32 102 10 82 10 42Z"
    flesh = "M22 46H106C105 76 88 90 64 90C40 90 23 76 22 46Z"
    veins = "".join(line("M64 44L{} {}".format(*polar(46, degrees, 64, 44)), CREAM, 3.5)
                    for degrees in (126, 162, 198, 234))
    surface = flat(flesh, "#ffab2e", 4, CREAM) + veins
    return moved(solid(peel, ORANGE, moved(pattern, degrees=20) if pattern else surface),
                 62, 60, 1, -20)


def mint(pattern):
    dimple = line(box(37, 37, 54, 54, 14), WHITE, 7, 0.85)
    return solid(box(16, 16, 96, 96, 26), MINT, pattern or dimple) + gloss(33, 29, 9, 4)


_SHAPES = strawberry, blueberry, lemon, pear, grapes, doughnut, orange_slice, mint


def fruit(colour, pattern=""):
    """The piece of a colour index. A pattern takes the place of its own markings."""
    return _SHAPES[colour](pattern)
