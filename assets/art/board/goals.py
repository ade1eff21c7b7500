"""The pictures of a level's goals, made from the drawings of the pieces they stand for."""

from art.board import layers, obstacles, specials
from art.board.fruit import COLOURS, fruit
from art.board.paint import (circle, fill, gloss, line, moved, picture, polar, radial, solid,
                             tile)
from kit import drawing, palette
from kit.palette import CREAM, WHITE, darker

# A pair's pieces sit on the diagonal, each this large; the front one has a rim of its own.
PAIR_SCALE = 0.7
PAIR_RIM = 5
# Room for the sticker's border.
STICKER_SCALE = 0.94
# The specials of a goal's picture stand for those of every colour, which all count towards it:
# they are sweets with a wedge of each piece's colour, marked as the board marks that special.
SWEET_RADIUS = 52
SWEET_EDGE = "#4a2248"
SWEET_COLOURS = (palette.RED, palette.YELLOW, palette.GREEN, palette.BLUE, palette.PURPLE,
                 palette.PINK)  # Around the wheel.


def every_colour(marks=""):
    """A round sweet in the colours of all the pieces, with `marks` painted on it."""
    step = 360 / len(SWEET_COLOURS)
    reach = SWEET_RADIUS + 10
    wedges = "".join(
        fill("M64 64L{} {}A{r} {r} 0 0 1 {} {}Z".format(
            *polar(reach, step * i), *polar(reach, step * (i + 1)), r=reach), colour)
        for i, colour in enumerate(SWEET_COLOURS))
    seams = "".join(line("M64 64L{} {}".format(*polar(reach, step * i)), WHITE, 2.5, 0.6)
                    for i in range(len(SWEET_COLOURS)))
    light = radial(circle(64, 64, SWEET_RADIUS), 'cx="0.36" cy="0.28" r="0.8"',
                   ((0, WHITE, 0.3), (0.6, WHITE, 0), (1, SWEET_EDGE, 0.2)))
    body = solid(circle(64, 64, SWEET_RADIUS), palette.PURPLE, wedges + seams + light + marks)
    return body + gloss(42, 38, 13, 6, -45)


def line_piece(upright=False):
    """Striped and arrowed along the line it clears, as on the board."""
    degrees = 90 if upright else 0
    striped = every_colour(moved(specials.stripes(palette.GREY), degrees=degrees))
    arrows = specials.arrowheads(SWEET_EDGE)
    return moved(striped, scale=0.9) + moved(arrows, degrees=degrees)


def bomb():
    """The sweet in the middle of a blast, as on the board."""
    return specials.blast(palette.GOLD) + moved(every_colour(), scale=0.7)


def jelly():
    """Glossier than on the board, where a piece covers its middle."""
    return (solid(tile(7, 20), darker(layers.JELLIES[0], 0.1), edge=5) + layers.jelly(1)
            + gloss(44, 38, 24, 9, -30))


def pair(first, second):
    """Two specials to be swapped with one another: the front one stands out from the one behind
    by a rim of its own, so that the two do not run together when small."""
    behind, front = (picture(moved(moved(piece, at, at, PAIR_SCALE), scale=STICKER_SCALE))
                     for piece, at in ((first, 44), (second, 84)))
    return drawing.stacked(behind, drawing.outlined(front, PAIR_RIM, CREAM))


def sticker(body):
    """A pale border keeps dark things readable at the size of the top bar. `body` is a drawing, or
    a pair's picture, which leaves room for the border already."""
    shrunk = picture(moved(body, scale=STICKER_SCALE)) if isinstance(body, str) else body
    return drawing.outlined(shrunk, 4, CREAM)


def build(package):
    striped, upright, blast = line_piece(), line_piece(upright=True), bomb()
    same = specials.same()
    goals = {f"s{colour}": fruit(colour) for colour in range(len(COLOURS))} | {
        "score": specials.score_star(),
        "jelly": jelly(),
        "s12": obstacles.cherry_basket(),
        "s13": obstacles.ice_cream(),
        "line": striped,
        "bomb": blast,
        "same": same,
        "line_line": pair(striped, upright),
        "bomb_bomb": pair(blast, moved(blast, degrees=30)),
        "bomb_line": pair(blast, striped),
        "same_same": pair(same, same),
        "same_line": pair(same, striped),
        "same_bomb": pair(same, blast),
        "stone_0": obstacles.stone(1),
        "stone_1": obstacles.oil_stone(),
        "stone_10": obstacles.cake(3),
        "stone_20": obstacles.whole_pie(),
        "movestone": obstacles.boulder(1),
        "chocolate": obstacles.chocolate(1),
        "lock": layers.lock(1) + moved(layers.padlock(obstacles.STEEL), scale=0.85),
        "oil": fill(tile(5, 18), CREAM) + layers.oil(1),
    }
    package.sheet("tex/target_tex", {f"target_{name}.png": sticker(goals[name]) for name in goals})
