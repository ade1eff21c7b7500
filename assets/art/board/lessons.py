"""What the lessons say: a strip of pictures over a line or two of text.

A level names a guided lesson as the file "lesson/NAME.png", and one that is only shown before play
as the frame "lesson_NAME.png".
"""

import math

from PIL import ImageDraw, ImageFont

from art.board import bug, fixtures, layers, obstacles, specials, tutorial
from art.board.paint import line, moved, picture, solid, tile
from art.ui import props
from art.ui.boosters import BOOSTERS
from kit import drawing
from kit.palette import CARAMEL, INK, WHITE

WIDTH, HEIGHT = 440, 146
TEXT_SIZE = 28
LINE = 37
GAP = 6
TALLEST_ICON = 100

# The game centres a shown lesson's page at 1 / 2.2 of the board's width from the board's left, which
# is 21 px left of the screen's middle. So the lesson's picture lays a wider card over the page's,
# from the same left edge, and centres itself on the screen.
SCREEN_MIDDLE, BOARD_LEFT, BOARD_WIDTH = 240, 10, 460
SHOWN_SHIFT = (SCREEN_MIDDLE - BOARD_LEFT - BOARD_WIDTH / 2.2) / tutorial.PAGE_SCALE
TRIM_OUT = 12  # How far the fruit on the card's corner reaches past its right edge.
OUTLINE = 6  # And how far the card's outline reaches above and below it, with a pixel to spare.

# In a strip, "a/b" draws b over a.
GUIDED = {
    "swap": ("swap_rows", "Drag the fruit down to line up three!"),
    "line": ("f1 f1 f1 f1 gives col1", "Match four for a striped fruit.\nIt clears a whole line!"),
    "bomb": ("corner gives bomb0", "Match an L or a T for a bomb.\nIt goes off twice!"),
    "same": ("five gives same", "Match five for a rainbow sweet.\nSwap it to clear a colour!"),
    "line_line": ("row0 swap col2", "Swap two striped fruits to clear\na row and a column."),
    "bomb_line": ("bomb3 swap row4", "Swap a bomb with a striped fruit\nto clear three lines each way."),
    "bomb_bomb": ("bomb0 swap bomb1", "Swap two bombs\nfor a giant blast!"),
    "same_line": ("same swap row2", "Swap these two, and every fruit\nof that colour gets stripes."),
    "same_bomb": ("same swap bomb4", "Swap these two, and every fruit\nof that colour becomes a bomb."),
    "same_same": ("same swap same", "Swap two rainbow sweets\nto sweep the whole board!"),
    "wheel": ("wheel swap f2", "Swap the wheel with a fruit\nand it rolls off that way."),
    "hammer_booster": ("hammer_booster gives cell/jelly1/f0", "Tap the hammer below, then\nthe piece you want to smash."),
    "exchange_booster": ("exchange_booster gives bomb1 swap f2", "Tap the booster below, then any\ntwo fruits. No match needed!"),
    "reset_booster": ("reset_booster gives f3 f0 f4", "No good move? Tap the booster\nbelow to shuffle the fruit."),
    "cross_booster": ("cross_booster gives row0 col0", "Tap the booster below, then a cell\nto clear its row and column."),
    "same_booster": ("same_booster gives f4 f4 f4", "Tap the wand below, then a fruit\nto clear all of its colour."),
}

SHOWN = {
    "jelly": ("cell/jelly1/f0 cell/jelly1/f0 cell/jelly1/f0", "Match the fruit on the jelly\nuntil all the jelly is gone."),
    "thick_jelly": ("cell/jelly3 gives cell/jelly2 gives cell/jelly1", "Thick jelly takes one match\nfor each of its layers."),
    "stone": ("f0 f0 f0 stone1 gives cell", "Match next to a stone\nto break it."),
    "goods": ("f12 gives map_exit", "Clear the fruit under the treats\nto bring them down to the arrows."),
    "lock": ("f2/lock1 f2 f2 gives f2", "A locked fruit cannot move.\nMatch it to set it free."),
    "time": ("clock", "Make as many moves as you like,\nbut beat the clock!"),
    "wall": ("f0 map_bar_d0 f3", "Fruit cannot be swapped across\na wall, or fall through one."),
    "portal": ("f4/gate_below gives f4/gate_above", "What falls into one portal\ncomes out of another."),
    "fish": ("fish1 f1 f1 gives cell/jelly1", "Match a fish and it swims off\nto bite a piece. It loves jelly!"),
    "move_stone": ("move_stone2 gives move_stone1", "Boulders fall and stop stripes.\nMatch next to them."),
    "oil": ("f0/oil2 gives f0/oil1 gives f0", "Oil keeps a fruit from moving.\nMatch next to it to wash it off."),
    "moves": ("f3/add5moves f3 f3", "Match a fruit with this badge\nfor five more moves."),
    "road": ("map_road_bar/f0 map_road_bar map_road_bar/f2", "After each move, the belt\ncarries its fruit one step along."),
    "oil_stone": ("f1 f1 f1 stone_oil", "An oil stone blocks the way.\nOne match next to it breaks it."),
    "change": ("f0/change swap f1/change", "These fruits change colour\nafter every move."),
    "timer": ("f4/bomb_timer_frame f4 f4", "Match a timer bomb before\nit counts down to zero!"),
    "egg": ("egg2 f2 f2 gives bomb0", "Match an egg to hatch it.\nNot every surprise is a nice one!"),
    "pie_bomb": ("cake gives bomb2", "Hit each quarter of the cake twice\nand it blasts the whole board."),
    "cannon": ("loaded_cannon gives f12 f13", "Now and then a cannon\ndrops its load on the board."),
    "seconds": ("f1/add5seconds f1 f1 gives clock", "Match a fruit with this badge\nfor five more seconds."),
    "luck": ("luck3 f3 f3 gives row0", "Match a lucky piece\nfor a special or for coins."),
    "chocolate": ("chocolate1 gives chocolate1 chocolate1", "Match next to the chocolate,\nor it spreads!"),
    "chocolate_source": ("map_chocolate/map_chocolate_twist gives chocolate1", "A fountain cannot be broken.\nIt keeps making chocolate."),
    "block": ("pie f0 f0 f0", "Match each slice's own colour\nnext to it to finish the pie."),
    "bug": ("bug", "Bugs climb after every move.\nClear the fruit below to stop them!"),
    "wind": ("wind_broken/wind", "A whirlwind moves every turn.\nStripes and bombs blow it away."),
}

SIGNS = {
    "gives": line("M30 64H96M72 40L96 64L72 88", CARAMEL, 15),
    "swap": line("M18 64H110M40 42L18 64L40 86M88 42L110 64L88 86", CARAMEL, 13),
}
UP_AND_DOWN = "M64 26V102M45 45L64 26L83 45M45 83L64 102L83 83"

# The first lesson's cells, as the board lights them: the red fruit above swaps with the blue one.
SWAP_BEFORE = (" 0 ", "010")
SWAP_AFTER = (" 1 ", "000")
# Runs of one fruit, as (frame, places at (column, row) from the upper left).
GRIDS = {
    "corner": ("f0", [(0, 0), (1, 0), (2, 0), (0, 1), (0, 2)]),
    "five": ("f2", [(column, 0) for column in range(5)]),
}


def pieces(icon):
    """The frames of the board's pieces that one icon of a strip shows, in the cells it shows them
    on before they are swapped or matched."""
    if icon == "swap_rows":
        return [f"f{colour}" for colour in "".join(SWAP_BEFORE) if colour != " "]
    if icon in GRIDS:
        frame, places = GRIDS[icon]
        return [frame] * len(places)
    return icon.split("/")


def _grid(fruit, places):
    """Small copies of a fruit at (column, row)."""
    columns, rows = (max(along) + 1 for along in zip(*places))
    side = fruit.width
    image = drawing.blank(columns * side, rows * side)
    for column, row in places:
        image.alpha_composite(fruit, (column * side, row * side))
    return image


def _cells(icons, rows):
    """Fruit in rows, from the top, each a string of colours with blanks for empty cells."""
    side = icons["f0"].width
    image = drawing.blank(len(rows[0]) * side, len(rows) * side)
    for row, colours in enumerate(rows):
        for column, colour in enumerate(colours):
            if colour != " ":
                image.alpha_composite(icons[f"f{colour}"], (column * side, row * side))
    return image


def _swap_rows(icons):
    """Two rows of fruit before the swap, with its arrow and the hand that drags, and after it."""
    side = icons["f0"].width
    before = _cells(icons, SWAP_BEFORE)
    arrow = picture(line(UP_AND_DOWN, WHITE, 30) + line(UP_AND_DOWN, CARAMEL, 15))
    before = drawing.placed(before, arrow, 1.5 * side, side)
    glove = picture(tutorial.glove(), *tutorial.GLOVE, 0.95)
    before.alpha_composite(glove, (round(1.75 * side), round(0.5 * side)))
    after = _cells(icons, SWAP_AFTER)
    image = drawing.blank(before.width + side + after.width, before.height)
    image.alpha_composite(before)
    image.alpha_composite(icons["gives"], (before.width, (image.height - side) // 2))
    image.alpha_composite(after, (before.width + side, 0))
    return image


def _icons():
    drawings = specials.drawings() | obstacles.drawings() | layers.drawings() | SIGNS
    drawings |= {"cell": solid(tile(4, 16), "#6a5a9a"), "cake": obstacles.cake(3),
                 "pie": obstacles.whole_pie(), "bug": moved(bug.head() + bug.eyes(), 64, 74, 1.6)}
    wanted = {name for strip, _ in (GUIDED | SHOWN).values()
              for name in strip.replace("/", " ").split()}
    icons = {name: picture(drawings[name]) for name in wanted & drawings.keys()}
    icons |= {name.removesuffix(".png"): image for name, image in fixtures.frames().items()}
    icons |= {f"{name}_booster": props.draw(body, 128) for name, body in BOOSTERS.items()}
    for name, y in ("gate_above", 16), ("gate_below", 112):
        icons[name] = drawing.placed(drawing.blank(128, 128), icons["map_gate0"], 64, y)
    load = drawing.placed(drawing.blank(128, 128), icons["map_fruit12"], 64, 64)
    icons["loaded_cannon"] = drawing.stacked(load, icons["map_canon"])
    icons["clock"] = props.draw(props.clock(), 128)
    for name, (frame, places) in GRIDS.items():
        icons[name] = _grid(icons[frame], places)
    icons["swap_rows"] = _swap_rows(icons)
    return icons


def _icon(icons, names, height):
    first, *others = (icons[name] for name in names.split("/"))
    image = drawing.stacked(first, *others)
    return drawing.fitted(image, min(height * image.width // image.height, 4 * height), height)


def lesson(icons, strip, text):
    """The strip is as tall as the lines of text leave room for: two rows of fruit above one line."""
    lines = text.count("\n") + 1
    height = min(HEIGHT - lines * LINE - GAP, TALLEST_ICON)
    page = drawing.blank(WIDTH, HEIGHT)
    row = [_icon(icons, names, height) for names in strip.split()]
    x = (WIDTH - sum(icon.width for icon in row)) // 2
    for icon in row:
        page.alpha_composite(icon, (x, 2 + (height - icon.height) // 2))
        x += icon.width

    font = ImageFont.truetype(str(drawing.TEXT_FONT), TEXT_SIZE)
    if max(map(font.getlength, text.splitlines())) > WIDTH:
        raise ValueError(f"too long for the page: {text!r}")
    middle = HEIGHT - lines * LINE / 2 - 1
    ImageDraw.Draw(page).text((WIDTH / 2, middle), text, INK, font, "mm", 2, "center")
    return page


def guided(icons, strip, text):
    """A lesson as far left of the picture's middle as the card is of the page's."""
    image = drawing.blank(WIDTH + round(-2 * tutorial.CARD_SHIFT), HEIGHT)
    image.alpha_composite(lesson(icons, strip, text))
    return image


def shown(icons, strip, text):
    """A lesson on a card of its own, which covers the page and is centred on the screen."""
    left, top, _, _ = tutorial.CARD
    middle_x, middle_y = (side / 2 for side in tutorial.PAGE)
    wide = 2 * (middle_x + SHOWN_SHIFT - left)
    size = (2 * math.ceil(left + wide + TRIM_OUT - middle_x),
            2 * math.ceil(middle_y - top + OUTLINE))
    offset = (size[0] / 2 - middle_x, size[1] / 2 - middle_y)
    card = f'<g transform="translate({offset[0]} {offset[1]})">{tutorial.card(left, wide)}</g>'
    return drawing.placed(picture(card, *size), lesson(icons, strip, text),
                          size[0] / 2 + SHOWN_SHIFT, size[1] / 2)


def build(package):
    icons = _icons()
    for name, content in GUIDED.items():
        package.picture(f"lesson/{name}.png", guided(icons, *content))
    package.sheet("tex/lesson_tex", {f"lesson_{name}.png": shown(icons, *content)
                                     for name, content in SHOWN.items()})
