"""The packs of coins and of lives and the weekly deal, and "config/packs", which tells the game
what each of them holds."""

from kit import palette, ui

# Button, picture, name and amount. The coins' fifth button really ends in 5.
COIN_PACKS = (
    ("button_buy_price0", "coin", "Pocket Money", 30),
    ("button_buy_price1", "coins_few", "Handful", 60),
    ("button_buy_price2", "coins_pile", "Pile", 120),
    ("button_buy_price3", "coins_bag", "Bagful", 250),
    ("button_buy_price5", "coins_chest", "Treasure", 500),
)
LIFE_PACKS = (
    ("button_buy_price0", "heart", "One More Go", 1),
    ("button_buy_price1", "hearts_two", "Second Wind", 2),
    ("button_buy_price2", "hearts_three", "Full Set", 5),
    ("button_buy_price3", "gift_pink", "Sweetheart", 10),
    ("button_buy_price4", "gift_purple", "Marathon", 20),
)

# Name, picture and goods. On a little screen these stand in for the packs of coins, so each holds
# enough for the dearest booster.
DEALS = (
    ("Hammer Time", "gift_pink", {"coin": 100, "hammer": 3}),
    ("Switcheroo", "gift_blue", {"coin": 100, "exchange": 3}),
    ("Hearts Galore", "hearts_three", {"coin": 120, "heart": 10}),
    ("Shake It Up", "gift_green", {"coin": 80, "reset": 2, "cross": 2}),
    ("Magic Touch", "gift_purple", {"coin": 80, "heart": 5, "same": 2}),
    ("Pot of Gold", "coins_chest", {"coin": 300}),
)

RECORD_NAMES = {"coin": "coins", "heart": "lives"}


def record(name, value):
    return f"[{name}]{value}[{name}]"


def pack_table():
    kinds = {
        "coins": [{"coin": amount} for *_, amount in COIN_PACKS],
        "lives": [{"heart": amount} for *_, amount in LIFE_PACKS],
        "discount": [goods for *_, goods in DEALS],
    }
    lines = []
    for kind, packs in kinds.items():
        for index, goods in enumerate(packs):
            held = (record(RECORD_NAMES.get(item, item), count) for item, count in goods.items())
            lines.append(record(f"{kind}_{index}", "".join(held)) + "\n")
    return "".join(lines)


def shelves(title, unit, packs, colour):
    cards = [
        ui.card((496, 114), [
            ui.icon(picture, 70 if picture == unit else 96, at=(-184, 3)),
            ui.text(name, 24, box=(190, 32), at=(-26, 30)),
            ui.icon(unit, 38, at=(-84, -12)),
            ui.label(f"×{amount}", 40, colour=palette.GOLD, at=(-6, -10)),
            ui.button(button, "Free", size=(150, 74), at=(156, 0)),
        ], "gold" if index == len(packs) - 1 else None, at=(0, 208 - 118 * index))
        for index, (button, picture, name, amount) in enumerate(packs)
    ]
    return ui.frame(title, 770, cards, colour=colour)


def deal(tier, name, picture, goods):
    rewards = [ui.reward(item, amount) for item, amount in goods.items()]
    take = ui.button(f"button_buy_price{tier}", "Take it!")
    return ui.group(f"node_discount{tier}", [
        ui.icon(picture, 170, at=(0, 166), loop=ui.sway()),
        ui.heading(name, at=(0, 46)),
        ui.well((150 * len(goods) + 40, 156), [ui.row(rewards, 150, at=(0, 14))], at=(0, -68)),
        ui.group("", [take], at=(0, -214), loop=ui.pulse()),
    ])


def weekly_deal():
    return ui.frame("Weekly Deal", 740, [
        ui.rays(300, at=(0, 160)),
        *(deal(tier, *offer) for tier, offer in enumerate(DEALS)),
        ui.seal("Free", at=(150, 186)),
        ui.text("A different treat every week.", 26, box=(440, 36), at=(0, -290)),
    ], colour="pink")


def build(package):
    package.text("config/packs", pack_table())
    ui.dialog(package, "csb_ui_dialog/dialog_buycoins.csb",
              shelves("More Coins", "coin", COIN_PACKS, "blue"))
    ui.dialog(package, "csb_ui_dialog/dialog_buylife.csb",
              shelves("More Lives", "heart", LIFE_PACKS, "pink"))
    ui.dialog(package, "csb_ui_dialog/dialog_buy_discount.csb", weekly_deal())
