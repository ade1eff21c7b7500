"""The six gift windows and the gift shop. The amounts are those of `GiftBundle.h`."""

from kit import palette, ui

FOLDER = "orvelane/cs/common/gift"

SALE = {"coin": 200, "hammer": 2, "exchange": 2, "reset": 2, "cross": 2, "same": 2}
VIP = {"coin": 500, "heart": 35}
PROP = {"hammer": 2, "exchange": 3, "cross": 4, "same": 5}
PLAY = {"coin": 60, "heart": 20}
RESURGENCE = {"coin": 90, "hammer": 2, "exchange": 1}
CHEAP = {"coin": 50, "heart": 10}

# File, title, ribbon, picture, words and goods.
WINDOWS = (
    ("sale", "Grand Gift", "pink", "coins_chest", "A little of everything, for coming so far!", SALE),
    ("vip", "VIP Gift", "purple", "crown", "Plus 30 coins on your next six sign-ins.", VIP),
    ("prop", "Booster Gift", "blue", "gift_blue", "A boost on your way to three stars!", PROP),
    ("play", "Play on!", "pink", "hearts_three", "Out of lives? Have some more on us.", PLAY),
    ("resurgence", "Comeback Gift", "purple", "gift_green", "A helping hand for your next try!", RESURGENCE),
    ("cheap", "Welcome Gift", "blue", "gift_pink", "Something sweet to get you started.", CHEAP),
)

# Panel, title, card and goods.
SHELVES = (
    ("gift_shop_vip", "VIP Gift", "gold", VIP),
    ("gift_shop_cheap", "Welcome Gift", "pink", CHEAP),
    ("gift_shop_novice", "Booster Gift", "blue", PROP),
    ("gift_shop_prop", "Comeback Gift", None, RESURGENCE),
    ("gift_shop_play", "Play on!", None, PLAY),
)


def goods_row(goods, size, step, at=(0, 0)):
    return ui.row([ui.reward(which, amount, size) for which, amount in goods.items()], step, at)


def gift_window(title, ribbon, picture, words, goods):
    step = min(150, 456 / len(goods))
    return ui.frame(title, 740, [
        ui.rays(300, at=(0, 150)),
        ui.icon(picture, 170, at=(0, 156), loop=ui.sway()),
        ui.seal("Free", at=(150, 176)),
        ui.text(words, 28, box=(460, 44), at=(0, 26)),
        ui.well((490, 160), [goods_row(goods, min(96, step - 8), step, at=(0, 14))], at=(0, -96)),
        ui.group("", [ui.button("btnBuy", "Take it!")], at=(0, -254), loop=ui.pulse()),
    ], colour=ribbon)


def shelf(name, title, colour, goods, y):
    edge = palette.edge_of(palette.GREEN)
    states = [ui.label("Free", 32, "txt", edge=edge, at=(0, 5)),
              ui.label("Taken", 30, "txt2", edge=edge, at=(0, 5), visible=False)]
    return ui.card((496, 136), [
        ui.heading(title, 25, at=(-76, 44)),
        goods_row(goods, 58, 72, at=(-76, -4)),
        ui.button("btnBuy", size=(146, 76), children=states, at=(160, 0)),
    ], colour, name, at=(0, y))


def build(package):
    for name, *content in WINDOWS:
        ui.window(package, f"{FOLDER}/{name}.csb", gift_window(*content))
    shelves = [shelf(*content, y=246 - 138 * index) for index, content in enumerate(SHELVES)]
    ui.window(package, f"{FOLDER}/gift_shop.csb", ui.frame("Gift Shop", 880, shelves, colour="pink"))
