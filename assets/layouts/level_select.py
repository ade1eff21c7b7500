"""The dialog that offers a level: its kind of limit, its goals, the booster shop and Play."""

from kit import ui

# The game lists the goals in the panel: pictures at x 368, amounts at x 460, from y 410 down.
FIRST_ROW = (368, 410)
FIRST_ROW_ON_PAGE = (36, 118)
ROW_STEP = 60
ROWS = 4


def _limit(name, emblem, title, words):
    return ui.group(name, [
        ui.heading(title, 36, at=(0, 156)),
        ui.icon(emblem, 116, at=(0, 40), loop=ui.sway()),
        ui.text(words, 26, box=(160, 76), at=(0, -72)),
    ])


def _goal_list(**options):
    page = ui.ruled_well(252, ROWS, ROW_STEP, at=(0, -ROW_STEP * (ROWS - 1) / 2))
    return ui.group("", [ui.heading("Goals", 36, at=(0, 64)), page], **options)


def _shop_button(**options):
    return ui.touch_area("prop_shop", (136, 136), [
        ui.icon("stall", 112, at=(0, 16)),
        ui.label("Boosters", 28, at=(0, -52)),
    ], **options)


def build(package):
    limits = ui.card((226, 264), [
        ui.rays(180, at=(0, 40)),
        _limit("sprite_label_move", "exchange", "Moves", "Make every move count!"),
        _limit("sprite_label_time", "clock", "Time", "Race against the clock!"),
    ], "blue", at=(-132, 28))
    play = ui.button("button_play", "Play", "green", (310, 112), glyph="play")
    ui.dialog(package, "csb_ui_dialog/dialog_select.csb", ui.frame("Get ready!", 700, [
        limits, _goal_list(at=(118, FIRST_ROW_ON_PAGE[1])),
        _shop_button(at=(-168, -208)),
        ui.group("", [play], at=(80, -212), loop=ui.pulse(0.04)),
    ]), origin=[game - page for game, page in zip(FIRST_ROW, FIRST_ROW_ON_PAGE)], closing=None)
