"""One sheet for all that rests on the board, so that the pieces are drawn in one call."""

from art.board import fixtures, layers, obstacles, specials
from art.board.paint import CELL, picture, pictures
from kit import drawing, palette

LONGEST_TIMER = 99  # Level texts stop at 30, but a cannon's timer is not limited.
URGENT_TIMER = 3


def timer_number(moves):
    colour = palette.YELLOW if moves <= URGENT_TIMER else palette.WHITE
    digits = drawing.lettering(str(moves), 50, colour, "#241a30", 2)
    return drawing.fitted(digits, 46, 36)


def coins():
    one = specials.coin(24, 24, 0.3)
    two = specials.coin(17, 19, 0.27) + specials.coin(31, 28, 0.27)
    return {"coin1.png": picture(one, 48, 48), "coin2.png": picture(two, 48, 48)}


def build(package):
    frames = pictures(specials.drawings() | obstacles.drawings() | layers.drawings())
    frames |= obstacles.cake_quarters() | fixtures.frames() | coins()
    frames |= {f"num{moves}.png": timer_number(moves) for moves in range(LONGEST_TIMER + 1)}
    frames["pie_frame.png"] = picture(obstacles.pie_tin(), scale=2)
    frames["batch_back_128.png"] = drawing.blank(CELL, CELL)
    package.sheet("tex/board_tex", frames)
