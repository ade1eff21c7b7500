"""The pictures of a level's goals, made from the drawings of the pieces they stand for."""

from art.board import layers, obstacles, specials
from art.board.fruit import COLOURS, fruit
from art.board.paint import fill, gloss, moved, picture, solid, tile
from kit import drawing
from kit.palette import CREAM, darker

# Every colour counts for the goals of special pieces, but each goal shows one as the board draws
# it, so that the player knows what to look for.
LINE_COLOUR, BOMB_COLOUR = 0, 1


def jelly():
    """Glossier than on the board, where a piece covers its middle."""
    return (solid(tile(7, 20), darker(layers.JELLIES[0], 0.1), edge=5) + layers.jelly(1)
            + gloss(44, 38, 24, 9, -30))


def pair(first, second):
    """Two specials to be swapped with one another."""
    return moved(first, 43, 43, 0.68) + moved(second, 85, 85, 0.68)


def sticker(body):
    """A pale border keeps dark things readable at the size of the top bar."""
    return drawing.outlined(picture(moved(body, scale=0.94)), 4, CREAM)


def build(package):
    striped, upright = (specials.line_piece(LINE_COLOUR, turned) for turned in (False, True))
    bomb, same = specials.bomb(BOMB_COLOUR), specials.same()
    goals = {f"s{colour}": fruit(colour) for colour in range(len(COLOURS))} | {
        "score": specials.score_star(),
        "jelly": jelly(),
        "s12": obstacles.cherry_basket(),
        "s13": obstacles.ice_cream(),
        "line": striped,
        "bomb": bomb,
        "same": same,
        "line_line": pair(striped, upright),
        "bomb_bomb": pair(bomb, bomb),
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
