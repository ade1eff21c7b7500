"""The page that a lesson is written on, and the pointing hand."""

from art.board.fruit import fruit
from art.board.paint import box, fill, flat, gloss, line, moved, picture, solid
from kit.palette import BISCUIT, CARAMEL, CREAM, INK, WHITE

PAGE = 554, 212  # The board centres the lesson's picture on (277, 106).


def page():
    """Leaves 460 x 160 px free in its middle."""
    frame = solid(box(22, 8, 510, 194, 34), CARAMEL) + flat(box(33, 18, 488, 172, 25), CREAM, 1.5)
    stitches = line(box(40, 25, 474, 158, 19), BISCUIT, 2.5)
    trim = moved(fruit(0), 36, 30, 0.4, -20) + moved(fruit(2), 518, 182, 0.38, 10)
    return picture(frame + stitches + trim, *PAGE)


def glove():
    """It points straight up."""
    outline = ("M44 12a10 10 0 0 1 20 0V44Q74 36 81 47Q92 42 97 54Q110 52 110 66V82Q110 98 99 108H55"
               "Q42 98 24 72C18 60 32 52 44 70Z")
    fingers = line("M64 44V62M81 47V64M97 54V68", INK, 3, 0.6)
    cuff = solid(box(50, 104, 54, 18, 8), "#ff6a7a") + gloss(62, 109, 6, 2, 0)
    return line(outline, INK, 9) + fill(outline, WHITE) + solid(outline, WHITE, fingers, 0) + cuff


def hand():
    """Its fingertip is the picture's upper left corner."""
    return picture(moved(glove(), 57, 54, 1, -35), 144, 128, 0.6)


def build(package):
    package.sheet("tex/help_tip_tex", {"help_page_00.png": page(), "help_hand.png": hand()})
