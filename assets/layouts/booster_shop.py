"""The booster shop, with its purchase question and its notice of missing coins."""

from art.ui.boosters import CAPTIONS
from kit import ui

# Button, page in the purchase layout, booster, and the price of three.
SHELVES = (
    ("Button_12_0_0_0_0", "cz", "hammer", 72),
    ("Button_12_0_0_0", "jh", "exchange", 72),
    ("Button_12_0_0", "reset", "reset", 84),
    ("Button_12_0", "zd", "cross", 84),
    ("Button_12", "xxb", "same", 96),
)


def shop():
    cards = [
        ui.card((496, 128), [
            ui.reward(booster, 3, 78, at=(-186, 12)),
            ui.heading(CAPTIONS[booster][0], 30, at=(-34, 32)),
            ui.text(CAPTIONS[booster][1], 24, box=(176, 58), at=(-34, -16)),
            ui.button(button, size=(152, 76), price=price, at=(156, 0)),
        ], at=(0, 238 - 134 * index))
        for index, (button, _, booster, price) in enumerate(SHELVES)
    ]
    return ui.frame("Booster Shop", 850, cards, colour="blue")


def page(picture, words, *pieces):
    return [ui.rays(270, at=(0, 70)), picture | {"position": (0, 84)},
            ui.text(words, box=(460, 50), at=(0, -56)), *pieces]


def purchase():
    pages = [
        ui.group(panel, page(ui.reward(booster, 3, 130), CAPTIONS[booster][1],
                             ui.button("btn_buy", "Buy", size=(320, 96), price=price, at=(0, -160))))
        for _, panel, booster, price in SHELVES
    ]
    # What thanks the player belongs to the button, which is all that the game shows afterwards.
    thanks = ui.group("", page(ui.icon("tick", 130), "Three more boosters are yours!"), at=(0, 160))
    done = ui.button("continue", "Continue", size=(320, 96), children=[thanks], at=(0, -160))
    return ui.frame("Pack of Three", 560, [*pages, done])


def shortfall():
    missing = ui.plate((220, 64), [ui.icon("coin", 72, at=(-90, 0)),
                                   ui.label("0", 40, "Text_1_0_0_0_0_0", at=(16, 2))], at=(0, -60))
    return ui.frame("Need more coins?", 560, [
        ui.icon("coins_bag", 130, at=(0, 100), loop=ui.sway()),
        ui.text("You still need", box=(460, 44), at=(0, 4)),
        missing,
        ui.button("Button_20", "Get coins", size=(320, 96), at=(0, -164)),
    ], colour="pink")


def build(package):
    ui.window(package, "csb_ui_dialog/prop_shop.csb", shop())
    ui.window(package, "csb_ui_dialog/prop_shop_twocon.csb", purchase())
    ui.window(package, "csb_ui_dialog/prop_shop_gold.csb", shortfall())
