"""The card that a lesson is written on, and the pointing hand."""

from art.board.fruit import fruit
from art.board.paint import box, fill, flat, gloss, line, moved, picture, solid
from kit.palette import BISCUIT, CARAMEL, CREAM, INK, WHITE

PAGE = 554, 212  # The board centres the lesson's picture on (277, 106).
PAGE_SCALE = 0.75
# The game sets a guided lesson's page 240 px from the board's left edge, which lies 10 px from the
# screen's: so the card is drawn that far left of the page's middle, to be centred on the screen.
CARD_SHIFT = -10 / PAGE_SCALE
CARD = PAGE[0] / 2 - 255 + CARD_SHIFT, 15, 510, 182  # Left, top, width and height on the page.

# The hand bobs 10 px below a booster's button, whose middle is 42 px above the screen's bottom.
HAND_HEIGHT = 32
GLOVE = 128, 52


def card(left=CARD[0], width=CARD[2]):
    """The card in the page's space, `width` wide from `left`, with its trim of fruit."""
    _, top, _, height = CARD
    frame = (solid(box(left, top, width, height, 34), CARAMEL)
             + flat(box(left + 11, top + 10, width - 22, height - 20, 25), CREAM, 1.5))
    stitches = line(box(left + 18, top + 17, width - 36, height - 34, 19), BISCUIT, 2.5)
    trim = (moved(fruit(0), left + 16, top + 22, 0.4, -20)
            + moved(fruit(2), left + width - 14, top + height - 20, 0.38, 10))
    return frame + stitches + trim


def page():
    """The card leaves room for a lesson 440 x 146 px, centred on its middle."""
    return picture(card(), *PAGE)


def glove():
    """It points to the left, with the tip of its finger at (4, 5)."""
    outline = ("M13 5H60Q68 1 80 6H98Q113 7 113 21V34Q113 48 99 48H62Q52 48 52 42Q45 41 45 35"
               "Q45 30 49 29Q44 27 45 23H13A9 9 0 0 1 13 5Z")
    knuckles = line("M49 29H64M52 36Q60 37 66 35M60 16Q72 19 84 14", INK, 3, 0.55)
    cuff = solid(box(108, 4, 16, 44, 7), "#ff6a7a") + gloss(116, 12, 2, 5, 0)
    return line(outline, INK, 8) + fill(outline, WHITE) + solid(outline, WHITE, knuckles, 0) + cuff


def hand():
    """Its fingertip is the picture's upper left corner. It is low, so that it stays on the screen
    when it points at a booster."""
    return picture(glove(), *GLOVE, HAND_HEIGHT / GLOVE[1])


def build(package):
    package.sheet("tex/help_tip_tex", {"help_page_00.png": page(), "help_hand.png": hand()})
