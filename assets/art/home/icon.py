"""The window's icon: a strawberry and a sweet on a glossy tile of berry icing."""

from art.ui.paint import around, box, clipped, flat, gloss, moved, path, puffy, star, twinkle
from kit import drawing
from kit.palette import BERRY, PINK, WHITE, lighter

SIZE = 256
TILE = box(14, 14, 228, 228, 54)


def _rays():
    rays = "".join(path("M0 0L{} {}L{} {}Z".format(*around(0, 0, 260, turn),
                                                   *around(0, 0, 260, turn + 12)))
                   for turn in range(0, 360, 24))
    return clipped(moved(flat(rays, WHITE, 0.16), 128, 150), TILE)


def _tile():
    sparkle = flat(star(208, 204, 14), WHITE, 0.9) + twinkle(50, 204, 13) + twinkle(58, 62, 8)
    shine = gloss(path("M44 26H212Q230 26 230 44V92Q128 70 26 100V44Q26 26 44 26Z"), 0.45)
    return drawing.svg(SIZE, SIZE, puffy(TILE, lighter(PINK, 0.1), 5, 8, BERRY)
                       + _rays() + shine + sparkle)


def _sticker(character, size, turn):
    fruit = drawing.outlined(drawing.stacked(drawing.blank(size + 40, size + 40),
                                             drawing.emoji(character, size)), 3)
    return drawing.outlined(fruit, 7, WHITE).rotate(turn, resample=3, expand=True)


def picture():
    icon = _tile()
    icon = drawing.placed(icon, _sticker("🍬", 104, -34), 182, 80)
    return drawing.placed(icon, _sticker("🍓", 146, 8), 110, 150)


def build(package):
    package.picture("icon.png", picture())
