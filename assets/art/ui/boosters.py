"""The five boosters, each drawn in a square of 128."""

from art.ui.paint import (
    box, clipped, disc, flat, glint, gloss, grown, moved, path, puffy, rim, star,
    turned, twinkle,
)
from art.ui.props import golden
from kit.palette import (
    BERRY, BLUE, GREEN, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, darker, edge_of,
)


def _candy_stick(x, y, width, length, colour):
    shape = box(x, y, width, length, width / 2)
    stripes = "".join(path(f"M{x} {top}l{width}-9v9l-{width} 9Z")
                      for top in range(y, y + length + 9, 18))
    return (grown(shape, edge_of(colour), 3.5) + flat(shape, WHITE)
            + clipped(flat(stripes, colour), shape))


def hammer():
    """A mallet: breaks one piece."""
    head = (puffy(box(28, 14, 72, 42, 8), BERRY, depth=8) + gloss(box(36, 19, 56, 10, 5), 0.7)
            + golden(box(16, 9, 19, 52, 8)) + golden(box(93, 9, 19, 52, 8))
            + flat(star(64, 37, 13), WHITE))
    body = _candy_stick(55, 50, 18, 76, BLUE) + golden(disc(64, 123, 10), depth=4) + head
    return turned(moved(body, 5, 12, 0.9), 36, 62, 64)


def exchange():
    """Two arrows passing one another: swaps any two neighbours."""
    # The lower one's tail ends below the middle of a count written at the picture's lower right.
    shape = path("M34 26H70V15Q70 5 79 11L113 33Q120 38 113 43L79 65Q70 71 70 61V50H34"
                 "Q24 50 24 40V36Q24 26 34 26Z")
    back = moved(shape, 128, 128, turn=180)
    return (puffy(back, BLUE, 4, 6) + gloss(box(50, 82, 46, 7, 3.5), 0.8)
            + puffy(shape, ORANGE, 4, 6) + gloss(box(32, 30, 46, 7, 3.5), 0.8))


def reset():
    """Arrows circling three sweets: shuffles the board."""
    shape = path("M11 56A54 54 0 0 1 98 22L106 14Q112 9 113 17L117 52Q117 58 111 57L77 52"
                 "Q69 51 74 45L82 37A32 32 0 0 0 33 58Q22 68 11 56Z")
    sweets = "".join(puffy(disc(x, y, 10), colour, 2.5, 4) + glint(x - 3, y - 4, 3.5)
                     for x, y, colour in ((59, 52, RED), (54, 73, YELLOW), (75, 68, PURPLE)))
    return (puffy(shape, GREEN, 4, 6) + puffy(turned(shape, 180, 64, 64), GREEN, 4, 6) + sweets
            + glint(38, 28, 9, -38))


def cross():
    """A bomb with four arrows: clears a row and a column."""
    shape = path("M55 40V28H46Q40 28 44 23L60 7Q64 3 68 7L84 23Q88 28 82 28H73V40Z")
    arrows = "".join(golden(turned(shape, angle, 64, 64), 3.5, 4) for angle in range(0, 360, 90))
    return (arrows + puffy(disc(64, 64, 29), RED, 4, 8) + twinkle(64, 65, 19)
            + glint(51, 47, 7))


def same():
    """A rainbow wand: clears one colour."""
    shape = star(64, 48, 52)
    bands = "".join(flat(box(0, top, 128, 60), colour) for top, colour in (
        (0, RED), (24, ORANGE), (35, YELLOW), (47, GREEN), (59, BLUE), (72, PURPLE)))
    head = (grown(shape, edge_of(PURPLE), 7.5) + grown(shape, WHITE, 4) + clipped(bands, shape)
            + rim(shape, darker(PURPLE), -5, 0.35) + glint(57, 22, 6, -58))
    wand = turned(moved(_candy_stick(56, 70, 16, 70, PURPLE) + head, 6, 2, 0.9), 32, 62, 66)
    # Clear of the lower right, where a count may be written over the picture.
    sparks = ((20, 30, 12, YELLOW), (24, 84, 10, PINK))
    return wand + "".join(puffy(star(x, y, size, 0.45, 4), colour, 2.5, 2)
                          for x, y, size, colour in sparks)


BOOSTERS = {"hammer": hammer(), "exchange": exchange(), "reset": reset(), "cross": cross(),
            "same": same()}

# What the player is told of each: its name, and what it does.
CAPTIONS = {
    "hammer": ("Hammer", "Smashes one piece."),
    "exchange": ("Swap", "Swaps any two pieces."),
    "reset": ("Shuffle", "Mixes up the board."),
    "cross": ("Cross Blast", "Clears a row and a column."),
    "same": ("Magic Wand", "Clears a whole colour."),
}
