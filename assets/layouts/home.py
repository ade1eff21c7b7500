"""The home screen's Play button, the loading bar, and the tips that show while the map loads."""

from kit import layout, palette, ui

PLAY_AT = (ui.MIDDLE[0], 160)
SCREEN_PIXELS = (480, 800)
TIPS_HEIGHT = 250  # Where the game places the tips, in pixels from the bottom.

TIPS = (
    ("strawberry", "Match four in a row for a striped fruit that clears a whole line."),
    ("lollipop", "Swap two special pieces with each other for a much bigger blast."),
    ("star_big", "Stars open the gates to new lands. Play a level again to earn more."),
    ("heart_big", "A life comes back every ten minutes, even while you are away."),
    ("hammer", "One piece in the way? The hammer breaks it without using a move."),
    ("gift_purple", "Come back every day: there is a gift and a new task waiting."),
    ("coins_chest", "The wheel on the map gives you a free spin every two hours."),
    ("grapes", "Matches low on the board shake up more fruit and start cascades."),
)


def home():
    play = ui.button("button_play", "Play", "orange", (380, 140), glyph="play")
    arrival = layout.Timeline().track("", "scale", (0, 0), (22, 1, "back_out"))
    return layout.node("", size=ui.SCREEN, children=[
        ui.group("", [ui.group("node_play", [play])], at=PLAY_AT, once=arrival),
    ])


def hop(delay):
    keys = (delay, 0), (delay + 12, 22, "quad_out"), (delay + 24, 0, "quad_in")
    return layout.Timeline(64).track("", "y", *keys)


def loading():
    fruit = [ui.group("", [ui.icon(which, 58, loop=hop(8 * i))])
             for i, which in enumerate(("strawberry", "orange", "grapes", "cherries"))]
    return layout.node("", children=[
        ui.card((540, 160), colour="pink", at=(0, -8)),
        ui.row(fruit, 66, at=(0, 64)),
        ui.bar("loadingbar_percent", 460, colour="gold"),
        ui.heading("Loading...", 32, at=(0, -48)),
    ])


def tip(picture, words):
    """A picture above the loading bar, which lies across the screen's middle, and words below."""
    width, height = SCREEN_PIXELS
    return ui.group("", [
        ui.rays(420, at=(0, 290)), ui.icon(picture, 190, at=(0, 290)),
        ui.card((540, 170), [ui.text(words, box=(480, 110), at=(0, -10))], at=(0, -230)),
        ui.label("Tip", 46, colour=palette.YELLOW, at=(0, -148)),
    ], at=(width / 2, height / 2), scale=width / ui.SCREEN[0])


def tips():
    """Every child is a tip, so the root itself is the background."""
    return layout.image("", "pic_background/background_menu.jpg", size=SCREEN_PIXELS,
                        anchor=(0.5, TIPS_HEIGHT / SCREEN_PIXELS[1]),
                        children=[tip(*each) for each in TIPS])


def build(package):
    layout.write(package, "csb_ui_dialog/panel_hompage_icon.csb", home())
    layout.write(package, "csb_ui_dialog/effect_Button_play1.csb", None, ui.pulse(0.06, 90))
    layout.write(package, "csb_ui_dialog/panel_loading.csb", loading())
    layout.write(package, "orvelane/cs/secenes/loading/tips/tips.csb", tips())
