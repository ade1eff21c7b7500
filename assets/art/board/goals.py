"""The pictures of a level's goals, made from the drawings of the pieces they stand for."""

from art.board import layers, obstacles, specials
from art.board.fruit import COLOURS, fruit
from art.board.paint import circle, fill, flat, gloss, moved, picture, polar, solid, tile
from kit import drawing
from kit.palette import CREAM, WHITE, darker

# A pair's pieces sit on the diagonal, each this large; the front one has a rim of its own.
PAIR_SCALE = 0.7
PAIR_RIM = 5
# Room for the sticker's border.
STICKER_SCALE = 0.94
# A special of any colour counts towards its goal. Its picture is the board's own special, in one
# colour, with a chip of three more colours in the corner: the rainbow piece alone has all of them,
# in a swirl.
BOMB_COLOUR, LINE_COLOUR, SECOND_COLOUR = 0, 1, 3
CHIP_COLOURS = 2, 3, 4
CHIP_EDGE = "#4a2248"


def any_colour(body):
    """`body`, a drawing or a pair's picture, with the chip that says "of any colour" in its upper
    right corner."""
    chip = flat(circle(103, 25, 23), WHITE, 3, CHIP_EDGE) + "".join(
        flat(circle(*polar(11, 120 * i - 90, 103, 25), 7.5), COLOURS[colour], 2,
             darker(COLOURS[colour], 0.45))
        for i, colour in enumerate(CHIP_COLOURS))
    if isinstance(body, str):
        return body + chip
    return drawing.stacked(body, picture(moved(chip, scale=STICKER_SCALE)))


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
    striped = specials.line_piece(LINE_COLOUR)
    upright = specials.line_piece(SECOND_COLOUR, upright=True)
    blast, other_blast = specials.bomb(BOMB_COLOUR), specials.bomb(SECOND_COLOUR)
    same = specials.same()
    goals = {f"s{colour}": fruit(colour) for colour in range(len(COLOURS))} | {
        "score": specials.score_star(),
        "jelly": jelly(),
        "s12": obstacles.cherry_basket(),
        "s13": obstacles.ice_cream(),
        "line": any_colour(striped),
        "bomb": any_colour(blast),
        "same": same,
        "line_line": any_colour(pair(striped, upright)),
        "bomb_bomb": any_colour(pair(blast, other_blast)),
        "bomb_line": any_colour(pair(blast, striped)),
        "same_same": pair(same, same),
        "same_line": any_colour(pair(same, striped)),
        "same_bomb": any_colour(pair(same, blast)),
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
