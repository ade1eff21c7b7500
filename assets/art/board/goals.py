"""The pictures of a level's goals, made from the drawings of the pieces they stand for."""

from art.board import layers, obstacles, specials
from art.board.fruit import COLOURS, fruit
from art.board.paint import fill, gloss, moved, picture, solid, tile
from kit import drawing
from kit.palette import CREAM, darker

# Every colour counts for the goals of special pieces, but each goal shows one as the board draws
# it, so that the player knows what to look for. A pair of one kind shows two colours, so that it
# reads as two pieces even at the 24 px of the top bar.
LINE_COLOUR, BOMB_COLOUR, SECOND_COLOUR = 0, 1, 2
# A pair's pieces sit on the diagonal, each this large; the front one has a rim of its own.
PAIR_SCALE = 0.7
PAIR_RIM = 5
# Room for the sticker's border.
STICKER_SCALE = 0.94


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
    striped, upright = (specials.line_piece(LINE_COLOUR, turned) for turned in (False, True))
    bomb, same = specials.bomb(BOMB_COLOUR), specials.same()
    other_upright = specials.line_piece(SECOND_COLOUR, True)
    other_bomb = specials.bomb(SECOND_COLOUR)
    goals = {f"s{colour}": fruit(colour) for colour in range(len(COLOURS))} | {
        "score": specials.score_star(),
        "jelly": jelly(),
        "s12": obstacles.cherry_basket(),
        "s13": obstacles.ice_cream(),
        "line": striped,
        "bomb": bomb,
        "same": same,
        "line_line": pair(striped, other_upright),
        "bomb_bomb": pair(bomb, other_bomb),
        "bomb_line": pair(bomb, striped),
        "same_same": pair(same, same),
        "same_line": pair(same, striped),
        "same_bomb": pair(same, bomb),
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
