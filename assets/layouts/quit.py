"""The window that asks before the game is left."""

from kit import ui


def build(package):
    ui.window(package, "orvelane/cs/common/quit/quit.csb", ui.frame("Leaving?", 560, [
        ui.rays(270, at=(0, 70)),
        ui.icon("cherries", 140, at=(0, 74), loop=ui.sway()),
        ui.text("Do you want to quit the game?", at=(0, -54)),
        ui.row([
            ui.button("btnOK", "Quit", "pink", (224, 92)),
            ui.button("btnCancel", "Stay", "green", (224, 92)),
        ], 240, at=(0, -162)),
    ]))
