"""The dialog that sells one booster during a level."""

from art.ui import props
from art.ui.boosters import BOOSTERS, CAPTIONS
from kit import drawing, layout, palette, ui

POSTER = (560, 400)


def _poster(booster):
    """The game changes only this picture, so it also says what the booster is."""
    name, effect = CAPTIONS[booster]
    poster = drawing.blank(*POSTER)
    for piece, y in (
        (props.draw(BOOSTERS[booster], 240), 130),
        (drawing.lettering(name, 56, palette.BERRY, width=0), 300),
        (drawing.lettering(effect, 38, palette.INK, width=0, font=drawing.TEXT_FONT), 364),
    ):
        poster = drawing.placed(poster, piece, POSTER[0] / 2, y)
    return poster


def build(package):
    for booster in BOOSTERS:
        package.picture(f"panel/buytool_{booster}.png", _poster(booster))
    ui.dialog(package, "csb_ui_dialog/dialog_buytool.csb", ui.frame("One more?", 660, [
        ui.rays(300, at=(0, 92)),
        layout.sprite("sprite_magic", "panel/buytool_hammer.png", scale=1 / ui.DENSITY, at=(0, 36)),
        ui.button("button_buy", "Buy", "green", (340, 104), price=30, price_name="label_coins",
                  at=(0, -208)),
    ]))
