"""The logo: fruit springs up, the letters drop in one by one, and a ribbon unrolls."""

from art.ui.paint import line, mirrored, path, puffy, shadow
from art.world.paint import dashed
from kit import drawing, lettering
from kit.palette import (
    BERRY, BLUE, GOLD, GREEN, ORANGE, PURPLE, RED, WHITE, darker, edge_of, lighter,
)
from kit.skeleton import Skeleton
from kit.ui import DENSITY

NAME = "Pelmorank"
LETTER_COLOURS = (RED, ORANGE, GOLD, GREEN, BLUE, PURPLE, BERRY, ORANGE, GREEN)
LETTER_SIZE = 105
CAPITAL_SIZE = 134
NAME_WIDTH = 548
ARCH = 1 / 2100  # The letters follow a parabola.
PLUM = "#6a1f5c"

# Character, x, y, size and turn, from the back to the front.
FRUIT = (("🍭", -186, 150, 104, -10), ("🍬", 200, 112, 92, 10), ("🍇", -100, 138, 112, -16),
         ("🍊", 118, 122, 104, 14), ("🍓", 8, 144, 136, 6))

# The name is the same everywhere; a skin gives the ribbon's words in its language. The lettering
# has only Latin letters, so the languages with other scripts get a row of fruit.
TAGLINES = {
    "yingyu": "Sweet Fruit Match", "fayu": "Fruits et Bonbons", "deyu": "Bunter Obstzauber",
    "xibanya": "Frutas y Dulces", "baxiyu": "Frutas e Doces",
}
FRUIT_ROWS = {"eyu": "🍎🍐🍒🍐🍎", "hanyu": "🍑🍈🍓🍈🍑", "riyu": "🍡🍊🍒🍊🍡"}


def _padded(image, margin):
    return drawing.stacked(drawing.blank(image.width + 2 * margin, image.height + 2 * margin),
                           image)


def _letter(character, colour):
    style = lettering.Style(lighter(colour, 0.65), colour, edge_of(colour), 0.045, 0.05)
    size = CAPITAL_SIZE if character.isupper() else LETTER_SIZE
    return lettering.words(character, size * DENSITY, style)


def _backing(letter):
    """The icing behind a letter. Those of neighbours run together."""
    return drawing.outlined(_padded(letter, 26), 9, WHITE)


def _ribbon():
    tail = puffy(path("M64 30H8L26 56L8 82H64Z"), darker(BERRY, 0.2), 3, 4)
    band = path("M44 12Q220 0 396 12V70Q220 58 44 70Z")
    stitches = line(path("M52 19Q220 7 388 19M52 62Q220 50 388 62"), WHITE, 1.6, 0.55)
    return drawing.svg(440, 92, mirrored(tail, 440) + shadow(band) + puffy(band, BERRY, 3)
                       + dashed(stitches, 6, 6), DENSITY)


def _fruit_row(characters):
    row = drawing.blank(64 * len(characters), 56)
    for index, character in enumerate(characters):
        row = drawing.placed(row, drawing.emoji(character, 44), 64 * index + 32, 28)
    return drawing.outlined(row, 2.5, WHITE)


def _show(logo, name, image, bone=None, **options):
    logo.pictures[name] = image
    logo.slot(name, bone or name, scale=1 / DENSITY, **options)


def _spring(entrance, bone, start):
    entrance.bone(bone, "scale", (start, 0), (start + 0.4, 1, "back_out"))


def _add_fruit(logo, entrance):
    for index, (character, x, y, size, turn) in enumerate(FRUIT):
        name = f"fruit{index}"
        logo.bone(name, at=(x, y), rotation=turn)
        sticker = drawing.outlined(_padded(drawing.emoji(character, round(size * DENSITY)), 20), 3)
        _show(logo, name, drawing.outlined(sticker, 6, WHITE))
        _spring(entrance, name, 0.55 + 0.07 * index)
        entrance.bone(name, "y", (0.55 + 0.07 * index, -70), (0.95 + 0.07 * index, 0, "back_out"))


def _add_name(logo, entrance):
    letters = [_letter(*each) for each in zip(NAME, LETTER_COLOURS)]
    widths = [letter.width / DENSITY for letter in letters]
    gap = (NAME_WIDTH - sum(widths)) / (len(NAME) - 1)
    for index, width in enumerate(widths):
        x = sum(widths[:index]) + gap * index + width / 2 - NAME_WIDTH / 2
        name, start = f"letter{index}", 0.06 * index
        logo.bone(name, at=(x, 20 - ARCH * x * x), rotation=x * ARCH * 115)
        _spring(entrance, name, start)
        entrance.bone(name, "y", (start, 110), (start + 0.55, 0, "bounce_out"))

    backings = [_backing(letter) for letter in letters]
    layers = {"edge": [drawing.outlined(backing, 4, PLUM) for backing in backings],
              "icing": backings, "face": letters}
    for layer, images in layers.items():
        for index, image in enumerate(images):
            middle = letters[index].height / DENSITY / 2
            _show(logo, f"{layer}{index}", image, f"letter{index}", at=(0, middle))


def _add_ribbon(logo, entrance):
    logo.bone("ribbon", at=(0, -44))
    _show(logo, "ribbon", _ribbon())
    style = lettering.Style(edge=edge_of(BERRY))
    words = {skin: lettering.words(text, 32 * DENSITY, style) for skin, text in TAGLINES.items()}
    words |= {skin: _fruit_row(characters) for skin, characters in FRUIT_ROWS.items()}
    _show(logo, "tagline", words["yingyu"], "ribbon", at=(0, 9))
    for skin, image in words.items():
        logo.pictures[skin] = image
        logo.skin(skin, {"tagline": skin})
    _spring(entrance, "ribbon", 0.9)


def build(package):
    logo = Skeleton({})
    entrance = logo.animation("animation")
    for add in (_add_fruit, _add_ribbon, _add_name):
        add(logo, entrance)
    logo.write(package, "spine/logo")
