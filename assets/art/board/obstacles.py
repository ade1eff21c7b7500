"""What stands in a cell in place of a piece: stones, chocolate, cakes, pies and goods."""

from art.board.fruit import COLOURS, LEAF, STALK, leaf
from art.board.paint import (CELL, around, box, circle, cord, drop, fill, flat, gloss, line, moved,
                             oval, picture, scallop, solid, star, tile)
from art.board.specials import GUNMETAL, emblem
from kit.palette import (BISCUIT, CARAMEL, CREAM, GOLD, GREEN, ORANGE, PINK, RED, WHITE, YELLOW,
                         darker, lighter)

STONES = "#e6e0d6", "#c3c6d2", "#9aa6c0", "#7583a8", "#57578a"  # By hits left, from one.
GEMS = "#2f9fb0", "#2f9fb0", "#7ff0f0", "#b8ffff", "#fff08a"
OIL = "#f5a11c"
CHOCOLATE = "#8a4a28"
WHITE_CHOCOLATE = "#fbe9c8"
CHERRY = "#d81e4a"
SPONGE = "#f7c65e"
STEEL = "#d3dcec"

_PIPS = (
    ((64, 64),),
    ((46, 46), (82, 82)),
    ((40, 40), (64, 64), (88, 88)),
    ((44, 44), (84, 44), (44, 84), (84, 84)),
    ((40, 40), (88, 40), (64, 64), (40, 88), (88, 88)),
)


def stone(hits):
    """Set with a gem for each hit it has left. It pales and cracks as they go."""
    tint = STONES[hits - 1]
    hewn = "M22 7L70 9L106 7L121 22L119 62L121 106L106 121L56 119L22 121L7 106L9 68L7 22Z"
    face = "M29 19L98 20L109 30L108 98L98 107L30 108L19 97L20 29Z"
    surface = fill("M0 128L128 0V128Z", darker(tint, 0.25)) + fill(face, lighter(tint, 0.12))
    cracks = "M80 4L72 22L82 32L76 44", "M4 84L24 80L32 92L44 90", "M124 74L104 80L98 96L88 100"
    surface += line("".join(cracks[:max(0, 4 - hits)]), darker(tint, 0.5), 3)
    block = solid(hewn, tint, surface)
    if hits >= 4:
        bracket = "M6 38V21L21 6H38V17H26L17 26V38Z"
        block += around(flat(bracket, GOLD if hits == 5 else STEEL, 2), 4)
    return block + "".join(_gem(x, y, GEMS[hits - 1]) for x, y in _PIPS[hits - 1])


def _gem(x, y, colour):
    facet = fill(f"M{x} {y - 13}V{y}H{x - 13}Z", WHITE, 0.65)
    shade = fill(f"M{x} {y + 13}V{y}H{x + 13}Z", darker(colour))
    return flat(star(x, y, 2, 13, 13), colour, 2.5) + facet + shade


def oil_stone():
    crust = line(tile(17, 12), lighter(OIL, 0.45), 3)
    return (solid(tile(7, 18), OIL, crust) + solid(drop(64, 74, 22), "#7a3a10", edge=2)
            + gloss(55, 70, 8, 3.5, -70) + gloss(30, 22, 11, 4, -12))


def chocolate(layers):
    """Four squares of a bar; a second layer is a coat of white chocolate."""
    tint = CHOCOLATE if layers == 1 else WHITE_CHOCOLATE
    stamp = line(tile(52, 3), darker(tint, 0.18), 3)
    square = solid(tile(42, 7), tint, stamp, 1.5) + gloss(54, 48, 7, 2, 0, 0.45)
    squares = "".join(moved(square, x, y) for x in (37, 91) for y in (37, 91))
    return solid(tile(6, 13), darker(CHOCOLATE, 0.2)) + squares


def boulder(layers):
    """The stone that moves, and so is round; a second layer is a pair of amber bands."""
    rock = ("M50 12Q64 8 80 13L104 28Q113 36 116 52L116 78Q113 94 100 105L80 116Q62 120 46 115"
            "L24 101Q13 90 11 72L14 46Q18 32 30 23Z")
    tint = "#a9a29e"
    dents = "".join(flat(oval(x, y, r, r * 0.85), darker(tint, 0.22), 1.2, lighter(tint, 0.3))
                    for x, y, r in ((84, 48, 11), (46, 84, 13), (84, 88, 7), (58, 54, 5)))
    bands = cord("M0 58Q64 80 128 58", OIL, 20) + cord("M58 0Q78 64 58 128", OIL, 20)
    surface = dents + bands if layers == 2 else dents
    return solid(rock, tint, surface) + gloss(38, 35, 12, 5, -42, 0.6)


def bug_leaf():
    """What the climbing bug, a skeleton of its own, stands on."""
    return solid("M8 108Q56 80 120 106Q66 134 8 108Z", LEAF, line("M8 108H104", darker(LEAF), 3))


def _way_down():
    """The badge that goods share with the exits they must reach."""
    return solid(circle(104, 103, 19), GREEN, edge=3) + down_arrow(104, 103, 0.28)


def down_arrow(x, y, scale):
    return moved(fill("M46 20H82V60H108L64 112L20 60H46Z", WHITE), x, y, scale)


def cherry_basket():
    weave = line("M0 84H128M0 100H128M38 64L44 128M64 64V128M90 64L84 128", darker(CARAMEL), 3)
    cherries = "".join(solid(circle(x, y, 15), CHERRY, edge=3) + gloss(x - 5, y - 6, 5, 3)
                       for x, y in ((64, 44), (40, 54), (88, 54), (64, 60)))
    return (cord("M20 66C16-8 112-8 108 66", CARAMEL, 8) + cherries + leaf(80, 31, 0.45, -30)
            + solid("M17 70H111L101 110Q99 119 89 119H39Q29 119 27 110Z", "#e8a656", weave)
            + solid(box(10, 63, 108, 15, 7), BISCUIT, edge=3) + _way_down())


def ice_cream():
    lattice = line("M30 62L84 116M54 60L96 102M98 62L44 116M74 60L32 102", CARAMEL, 3)
    scoop = ("M27 52C22 8 106 8 101 52C114 58 108 76 94 71Q86 82 75 73Q64 84 53 73Q42 82 34 71"
             "C20 76 14 58 27 52Z")
    sauce = fill("M0 0H128V36H98Q92 50 84 38Q78 32 73 44Q66 58 59 42Q54 32 46 40Q36 48 32 36H0Z",
                 CHOCOLATE)
    return (solid("M32 64H96L69 118Q64 125 59 118Z", "#f0b866", lattice)
            + solid(scoop, CREAM, sauce) + solid(circle(66, 16, 9), RED, edge=3)
            + gloss(46, 29, 7, 3, -35, 0.6) + _way_down())


def cake(hits):
    """The whole pie bomb in one cell's space. Each hit uncovers more of the bomb inside."""
    board = solid(tile(3, 12), "#cfe4ff", edge=2)
    if hits == 1:
        spark = flat(star(64, 64, 8, 24, 12), YELLOW, 2, RED)
        rays = fill(star(64, 64, 12, 58, 42), ORANGE)
        return board + rays + solid(circle(64, 64, 41), GUNMETAL, spark, 2) + gloss(44, 38, 10, 4)
    quarters = line("M64 0V128M0 64H128", darker(CARAMEL, 0.3), 1.5)
    if hits == 2:
        jam = line(tile(25, 12), RED, 6) + line(tile(39, 8), CREAM, 6)
        return board + solid(tile(11, 18), SPONGE, jam + quarters, 2) + _cake_fuse()
    beads = (solid(circle(x, 17, 5), WHITE, edge=0.8) for x in range(22, 107, 12))
    piping = around("".join(beads), 4)
    cherry = solid(scallop(42, 42, 8, 11, 2), CREAM, edge=0.8)
    cherry += solid(circle(42, 41, 7), CHERRY, edge=1) + gloss(39.5, 38, 2.5, 1.4)
    cherries = "".join(moved(cherry, x, y) for x in (64, 108) for y in (64, 108))
    return board + solid(tile(8, 16), PINK, quarters, 2) + piping + cherries + _cake_fuse()


def _cake_fuse():
    return solid(circle(64, 64, 13), GUNMETAL, edge=1.5) + fill(star(64, 64, 8, 9, 4.5), YELLOW)


def cake_quarters():
    corners = {"left_top": (0, 0), "right_top": (CELL, 0),
               "left_bottom": (0, CELL), "right_bottom": (CELL, CELL)}
    frames = {}
    for hits in (1, 2, 3):
        whole = picture(cake(hits), scale=2)
        for name, (x, y) in corners.items():
            frames[f"cake_{name}{hits}.png"] = whole.crop((x, y, x + CELL, y + CELL))
    return frames


def pie_slice(colour):
    """The lower left quarter of a coloured pie; the board turns it for the other three."""
    outline = "M123 5V114A109 109 0 0 1 14 5Z"
    tint = COLOURS[colour] if colour >= 0 else STEEL
    crust = cord(circle(123, 5, 104), "#f3c37a", 18, 2)
    topping = emblem(colour, 82, 46, 29) if colour >= 0 else ""
    return solid(outline, tint, crust + topping, 3)


def pie_tin():
    """The tray under the four slices, in one cell's space."""
    ribs = around(line("M64 11V19", darker(STEEL, 0.35), 1.5), 28)
    dividers = line("M64 10V118M10 64H118", darker(STEEL, 0.4), 1.5)
    studs = around(flat(circle(14, 14, 3.5), GOLD, 1), 4)
    return (solid(tile(3, 12), STALK, edge=2) + studs + flat(circle(64, 64, 58), STEEL, 1.5) + ribs
            + fill(circle(64, 64, 44), darker(STEEL, 0.15)) + dividers)


def whole_pie():
    slices = "".join(moved(moved(pie_slice(colour), 32, 96, 0.5), degrees=90 * colour)
                     for colour in range(4))
    return pie_tin() + slices


def drawings():
    """{frame: drawing} of the obstacles that fill one cell."""
    return {
        **{f"stone{hits}": stone(hits) for hits in range(1, 6)},
        **{f"chocolate{layers}": chocolate(layers) for layers in (1, 2)},
        **{f"move_stone{layers}": boulder(layers) for layers in (1, 2)},
        **{f"pie{colour}": pie_slice(colour) for colour in range(-1, len(COLOURS))},
        "stone_oil": oil_stone(),
        "move_stone_bug": bug_leaf(),
        "f12": cherry_basket(),
        "f13": ice_cream(),
    }
