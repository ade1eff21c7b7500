"""The backgrounds of the preload scene and of the older level-select screens."""

from itertools import pairwise

from art.hud.bars import LANDS
from art.select.pieces import composed, sticker
from art.ui import props
from art.ui.paint import box, disc, flat, graded, halo, line, moved, path, rim, shadow, twinkle
from kit import drawing, lettering
from kit.palette import BERRY, CARAMEL, CREAM, WHITE, darker, lighter

SCREEN = (480, 800)
SHARPNESS = 1.5
# The game places the lands in this picture's own pixels, and scales it to the screen's width. So
# wide, the screen shows every land whole wherever the picture rests, and it still scrolls a little.
MAP = (540, 950)
# The road passes under the lands' buttons, counted from the bottom, and on to the palace.
ROAD = ((90, -40), (182, 163), (358, 375), (128, 516), (335, 611), (153, 758), (330, 800),
        (445, 810))
# Where each land's ground ends, from the bottom.
LAND_TOPS = (270, 440, 565, 690, 880)
MAP_PROPS = (("🌳", 84, 400, 110), ("🍎", 44, 350, 50), ("🌷", 44, 40, 160), ("🌳", 64, 46, 236),
             ("🌴", 84, 70, 360), ("🐚", 36, 160, 330), ("🍭", 60, 490, 520), ("🍬", 38, 26, 470),
             ("🍩", 52, 52, 640), ("🍪", 38, 480, 650), ("🌲", 70, 490, 740), ("⛄", 58, 340, 770),
             ("🌲", 56, 36, 830), ("🌴", 70, 500, 300), ("🍓", 40, 495, 185), ("🏰", 110, 445, 835))


def _cloud(x, y, scale):
    puffs = box(-34, -6, 68, 18, 9) + disc(-10, -6, 14) + disc(11, -4, 11)
    return moved(flat(puffs, WHITE, 0.85), x, y, scale)


def _hill(width, height, top, swing, colour):
    shape = path(f"M-10 {top}Q{width / 4} {top - swing} {width / 2} {top}T{width + 10} {top}"
                 f"V{height + 20}H-10Z")
    return (shadow(shape, -3, 4, 0.12) + graded(shape, colour, darker(colour, 0.15))
            + rim(shape, WHITE, 5, 0.5))


def hills(land, width, height, horizon):
    """A land's sky over three rows of its hills."""
    body = graded(box(0, 0, width, horizon + 60), land.sky, land.horizon)
    body += "".join(_cloud(width * x, horizon * y, width * size / 480)
                    for x, y, size in ((0.2, 0.42, 1.5), (0.8, 0.56, 1.8), (0.62, 0.16, 1)))
    for share, swing, pale in ((0, 0.1, 0.5), (0.25, -0.11, 0.25), (0.6, 0.08, 0)):
        body += _hill(width, height, horizon + (height - horizon) * share, width * swing,
                      lighter(land.hills, pale))
    return body


def _screen(body, *things):
    """A whole screen, with each (image, x, y) on it."""
    return composed(drawing.svg(*SCREEN, body, SHARPNESS),
                    *[(image, x * SHARPNESS, y * SHARPNESS) for image, x, y in things])


def loading():
    light = moved(props.rays(), -16, 64, 4)
    sparks = twinkle(70, 250, 12) + twinkle(420, 210, 9) + twinkle(396, 440, 13)
    fruit = [(sticker(character, size), x, y) for character, size, x, y in (
        ("🍭", 150, 104, 396), ("🍬", 130, 376, 404), ("🍊", 160, 170, 420), ("🍇", 170, 312, 416),
        ("🍓", 200, 240, 430))]
    return _screen(hills(LANDS[0], *SCREEN, 470) + light + sparks, *fruit,
                   (lettering.words("Pelmorank", 116, lettering.tinted(BERRY)), 240, 280),
                   (lettering.words("Loading…", 54), 240, 690))


def level_grid():
    """A pale board for the buttons of any land."""
    board = box(10, 140, 460, 580, 36)
    return _screen(hills(LANDS[0], *SCREEN, 470) + flat(board, WHITE, 0.45)
                   + line(board, WHITE, 4, 0.9))


def _road():
    points = [(x, MAP[1] - y) for x, y in ROAD]
    data = "M{} {}".format(*points[0])
    for (x, y), (next_x, next_y) in pairwise(points):
        bend = (y - next_y) * 0.7
        data += f"C{x} {y - bend} {next_x} {next_y + bend} {next_x} {next_y}"
    road = path(data)
    return (line(road, darker(CARAMEL, 0.2), 34) + line(road, CREAM, 28)
            + f'<g stroke-dasharray="2 16">{line(road, BERRY, 7, 0.6)}</g>')


def group_map():
    """The five lands one behind the other, joined by a road."""
    width, height = MAP
    body = graded(box(0, 0, width, 200), LANDS[-1].sky, LANDS[-1].horizon)
    body += halo(disc(445, 120, 130), WHITE) + _cloud(80, 56, 1.3) + _cloud(270, 34, 1)
    for index, (land, top) in reversed(list(enumerate(zip(LANDS, LAND_TOPS)))):
        body += _hill(width, height, height - top, 40 if index % 2 else -40, land.hills)
    return composed(drawing.svg(*MAP, body + _road()),
                    *[(sticker(character, size), x, height - y)
                      for character, size, x, y in MAP_PROPS])


def build(package):
    package.picture("pic_background/background_loading.jpg", loading())
    package.picture("pic_background/background_game4.jpg", level_grid())
    package.picture("pic_background/f3_group_back.jpg", group_map())
