"""The seven-day sign-in calendar, and the notice of a VIP's bonus."""

from kit import layout, palette, ui

# Coins and lives for each day, as `CandyMagic` grants them.
DAYS = ((0, 2), (2, 2), (3, 3), (3, 6), (3, 9), (4, 12), (5, 15))
PLACES = [(x, y) for y in (186, 26) for x in (-164, 0, 164)] + [(0, -134)]
CARD = (154, 150)
VIP_BONUS = 30


def day_face(index, at):
    coins, lives = DAYS[index]
    goods = [ui.reward(which, amount, 58) for which, amount in (("coin", coins), ("heart", lives))
             if amount]
    return ui.group(f"day_goods{index}", [ui.heading(f"Day {index + 1}", 27, at=(0, 46)),
                                          ui.row(goods, 68, at=(0, -8))], at=at)


def calendar():
    """The game fades the cards up to today's. That uncovers a ticked hollow under each, and the
    golden frame that it moves over today's hollow. The goods lie on top, so they stay readable."""
    days = list(enumerate(PLACES))
    return ui.frame("Daily Reward", 780, [
        *(ui.well((146, 142), [ui.icon("tick", 32, at=(54, 46))], at=at) for at in PLACES),
        ui.card((172, 168), [ui.rays(160)], "gold", "node_checked_frame", at=PLACES[0]),
        *(ui.card(CARD, name=f"daily_award{day}", at=at) for day, at in days),
        *(day_face(day, at) for day, at in days),
        ui.group("node_checked", [ui.icon("tick", 52, at=(64, 62), loop=ui.pulse(0.2))],
                 at=PLACES[0]),
        ui.icon("gift_pink", 112, at=(-164, -134), loop=ui.sway()),
        ui.icon("gift_blue", 112, at=(164, -134), loop=ui.sway(-5)),
        ui.group("", [ui.button("button_get_it", "Collect")], at=(0, -278), loop=ui.pulse()),
    ])


def bonus_notice():
    """Drawn around (0, 0). It shows for two seconds and takes no touch."""
    return ui.card((440, 300), [
        ui.rays(260, at=(0, 150)),
        ui.icon("crown", 120, "crown", at=(0, 156)),
        ui.heading("VIP Bonus", 44, at=(0, 72)),
        ui.icon("coins_pile", 96, at=(-66, 0)),
        ui.label(f"+{VIP_BONUS}", 60, colour=palette.GOLD, at=(50, -4)),
        ui.text("Bonuses left", 30, box=(250, 42), at=(-44, -92)),
        ui.plate((76, 50), [ui.label("0", 34, "Text_1_0", at=(0, 2))], at=(126, -92)),
    ], "gold")


def build(package):
    ui.dialog(package, "csb_ui_dialog/dialog_daily.csb", calendar())
    nodding = layout.Timeline().track("crown", "rotation", (15, -8), (38, 8), (60, -8),
                                      ease="sine_in_out")
    layout.write(package, "csb_ui_dialog/daily6.csb", ui.group("", [bonus_notice()]), nodding)
