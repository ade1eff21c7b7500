"""The pause dialog of a level."""

from kit import ui


def build(package):
    switches = ui.row([
        ui.captioned(ui.switch("button_music", "button_music2", "music"), "Music"),
        ui.captioned(ui.switch("button_sound", "button_sound2", "sound"), "Sound"),
    ], 180, at=(0, 18))
    ways_out = ui.row([
        ui.button("button_home", "Map", "pink", (224, 86), glyph="map"),
        ui.button("button_retry", "Retry", "orange", (224, 86), glyph="retry"),
    ], 238, at=(0, -166))
    ui.dialog(package, "csb_ui_dialog/dialog_pause.csb", ui.frame("Paused", 680, [
        ui.well((420, 176), [switches], at=(0, 122)),
        ui.button("button_close", "Resume", "green", (380, 108), glyph="play", at=(0, -48)),
        ways_out,
        ui.icon("heart", 38, at=(-192, -244)),
        ui.text("Leaving or retrying costs a life.", 28, box=(390, 40), at=(22, -243)),
    ], close=None))
