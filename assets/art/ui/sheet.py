"""The one sheet that all layouts draw from."""

from art.ui import glyphs, props, surfaces
from art.ui.boosters import BOOSTERS
from kit import drawing

FRUIT = {"strawberry": "🍓", "orange": "🍊", "grapes": "🍇", "cherries": "🍒", "lollipop": "🍭",
         "candy": "🍬"}


def _sticker(character):
    fruit = drawing.stacked(drawing.blank(128, 128), drawing.emoji(character, 116))
    return drawing.outlined(fruit, 3.5)


def build(package):
    pictures = {
        **surfaces.pictures(), **glyphs.pictures(), **props.pictures(),
        **{name: props.draw(body, 160) for name, body in BOOSTERS.items()},
        **{name: _sticker(character) for name, character in FRUIT.items()},
    }
    package.sheet("ui/ui", {f"ui_{name}.png": image for name, image in pictures.items()})
