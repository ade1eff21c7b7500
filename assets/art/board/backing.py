"""Plain pictures that the board uses as containers, stencils and shades."""

from PIL import Image

from art.board.paint import CELL
from kit import drawing

BOARD = 480


def build(package):
    package.picture("pic/pic_480_480.png", drawing.blank(BOARD, BOARD))
    package.picture("pic/pic_128.png", drawing.blank(CELL, CELL))
    # A cell's stencil is cut from this, and one cell can be as large as the board.
    package.picture("pic/white_rect.png", Image.new("RGBA", (BOARD, BOARD), "white"))
    package.picture("pic/white_rect_light.png", Image.new("RGBA", (CELL, CELL), "#ffffff70"))
    package.picture("tex/black_tex.png", Image.new("RGBA", (CELL, CELL), "#140a20a8"))
