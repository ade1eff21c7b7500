"""The window that says what the game is and credits its fonts."""

from kit import ui

CREDITS = (
    "Fonts: Cherry Bomb by its project authors, Dosis by Edgar Tolentino and Pablo Impallari, and "
    "Noto Color Emoji by Google, all under the SIL Open Font License."
)


def build(package):
    fruit = [ui.icon(which, 76) for which in ("strawberry", "orange", "grapes", "cherries")]
    ui.window(package, "orvelane/cs/common/about/about.csb", ui.frame("About", 740, [
        ui.heading("Pelmorank", 64, at=(0, 206)),
        ui.row(fruit, 88, at=(0, 116)),
        ui.text("125 levels of fruit and sweets", at=(0, 40), box=(480, 44)),
        ui.well((490, 150), [ui.text(CREDITS, 24, box=(450, 130))], at=(0, -74)),
        ui.text("QZ edition", 24, "QZ", box=(300, 32), at=(0, -174)),
        ui.button("btnOK", "OK", at=(0, -254)),
    ], close="btnClose"))
