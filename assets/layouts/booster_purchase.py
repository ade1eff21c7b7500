"""The dialog that sells one booster during a level."""

from kit import layout, ui


def build(package):
    booster = layout.sprite("sprite_magic", "panel/buytool_hammer.png", scale=0.8, loop=ui.sway())
    ui.dialog(package, "csb_ui_dialog/dialog_buytool.csb", ui.frame("Booster", 640, [
        ui.well((440, 280), [ui.rays(270), booster, ui.label("×1", 48, at=(130, -92))], at=(0, 54)),
        ui.text("None left! Would you like one more?", 30, box=(480, 44), at=(0, -122)),
        ui.button("button_buy", "Buy", "green", (340, 104), price=30, price_name="label_coins",
                  at=(0, -210)),
    ]))
