"""The offers to play on when the moves or the time have run out."""

from kit import layout, ui

MOVES = ("exchange", "+5", "moves")
SECONDS = ("clock", "+20", "seconds")


def _prize(emblem, amount, unit, name="", **options):
    return ui.card((190, 270), [
        ui.rays(180, at=(0, 50)),
        ui.icon(emblem, 116, at=(0, 50), loop=ui.sway()),
        ui.label(amount, 60, at=(0, -44)),
        ui.heading(unit, 32, at=(0, -96)),
    ], "gold", name, **options)


def _portrait(**options):
    """The game stands the crying girl at "role_loc". She has no legs, so a window cuts her off."""
    girl = layout.node("role_loc", at=(133, -46), scale=1.16)
    window = layout.panel("", size=(266, 250), at=(-133, -125), clips=True, children=[girl])
    return ui.card((278, 270), [window], "blue", **options)


def _for_coins(package, file, title, prize):
    go_on = ui.button("button_goon", "Play on", "green", (420, 108), price=30,
                      price_name="label_coins")
    ui.dialog(package, file, ui.frame(title, 690, [
        _portrait(at=(-102, 52)),
        _prize(*prize, at=(146, 52)),
        ui.text("Don't give up now!", 32, box=(480, 44), at=(0, -126)),
        ui.group("", [go_on], at=(0, -220), loop=ui.pulse(0.03)),
    ], colour="blue"))


def _for_video(package):
    ui.dialog(package, "csb_ui_dialog/dialog_continue_video.csb", ui.frame("Play on?", 690, [
        _prize(*MOVES, "sprite_5moves", at=(0, 58)),
        _prize(*SECONDS, "sprite_20seconds", at=(0, 58)),
        ui.bar("loadingbar_percent", 400, 100, "gold", at=(0, -120)),
        ui.button("button_vedio", "Watch", "green", (340, 104), glyph="video", at=(0, -222)),
    ], colour="blue"))


def build(package):
    _for_coins(package, "csb_ui_dialog/dialog_outmove.csb", "Out of moves!", MOVES)
    _for_coins(package, "csb_ui_dialog/dialog_outtime.csb", "Time's up!", SECONDS)
    _for_video(package)
