"""The dialog that offers a level: its kind of limit, its goals, the booster shop and Play."""

from kit import ui

# The game lists the goals in the panel: pictures at x 368, amounts at x 460, from y 410 down.
FIRST_ROW = (368, 410)
FIRST_ROW_ON_PAGE = (42, 126)


def _limit(name, emblem, title, words):
    return ui.group(name, [
        ui.heading(title, 36, at=(0, 118)),
        ui.icon(emblem, 124, at=(0, 24), loop=ui.sway()),
        ui.text(words, 27, box=(190, 76), at=(0, -96)),
    ])


def _shop_button(**options):
    return ui.touch_area("prop_shop", (136, 136), [
        ui.icon("stall", 112, at=(0, 10)),
        ui.label("Boosters", 28, at=(0, -46)),
    ], **options)


def build(package):
    limits = ui.card((222, 312), [
        ui.rays(200, at=(0, 24)),
        _limit("sprite_label_move", "exchange", "Moves", "Make every move count!"),
        _limit("sprite_label_time", "clock", "Time", "Race against the clock!"),
    ], "blue", at=(-132, 64))
    goals = ui.well((254, 312), [ui.heading("Goals", 36, at=(0, 118))], at=(116, 64))
    play = ui.button("button_play", "Play", "green", (310, 112), glyph="play")
    ui.dialog(package, "csb_ui_dialog/dialog_select.csb", ui.frame("Get ready!", 680, [
        limits, goals, _shop_button(at=(-168, -194)),
        ui.group("", [play], at=(80, -198), loop=ui.pulse(0.04)),
    ]), origin=[game - page for game, page in zip(FIRST_ROW, FIRST_ROW_ON_PAGE)], closing=None)
