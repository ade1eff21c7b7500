"""What lies over the world map: the top bar with its badges, the row of settings, the hint on the
lottery and the offer to log in."""

from kit import layout, palette, ui

WIDTH = ui.SCREEN[0]
BAR_HEIGHT = 140
COUNTER_Y = BAR_HEIGHT - 46
BADGE = 96
CAPTION_Y = -44
LEFT, RIGHT = 58, WIDTH - 58
ROWS = (-28, -146, -264)  # The badges hang below the bar.


def counter(button, picture, readings, width, x):
    """A picture, a plate with its readings and a plus, all of which is one button."""
    half = width / 2
    return ui.touch_area(button, (width, 80), [
        ui.plate((width - 50, 54)),
        ui.icon(picture, 76, at=(34 - half, 0)),
        ui.group("", [ui.icon("round_green", 56), ui.icon("glyph_plus", 34, at=(0, 3))],
                 at=(half - 26, 0)),
        *readings,
    ], at=(x, COUNTER_Y))


def counters():
    lives = [
        ui.number("label_life", 5, 36, at=(-78, 0)),
        ui.icon("glyph_infinity", 46, "sprite_unlimited_life", at=(-78, 3), visible=False),
        ui.number("label_life_time", "9:59", at=(10, -2), visible=False),
        ui.label("Full", 30, "sprite_life_full", at=(10, 1)),
    ]
    coins = [ui.number("label_coin", 0, 29, at=(10, -2))]
    return [counter("button_add_life", "heart", lives, 224, 124),
            counter("button_add_coin", "coin", coins, 232, 364)]


def badge(button, colour, picture, words, **options):
    """A picture on a round key, with `words` on a plate under it."""
    pieces = [ui.icon(f"round_{colour}", BADGE), picture,
              ui.plate((BADGE + 6, 32), at=(0, CAPTION_Y)), *words]
    return ui.touch_area(button, (BADGE + 8, BADGE + 20), pieces, **options)


def caption(words):
    return ui.heading(words, 22, colour=palette.WHITE, at=(0, CAPTION_Y + 1))


def emblem(which, name="", **options):
    return ui.icon(which, 64, name, at=(0, 7), **options)


def glow(name, *extras):
    """Light behind a badge that has something to give."""
    twinkles = [ui.icon("twinkle", size, at=at, loop=ui.pulse(-0.8, frames))
                for size, at, frames in ((30, (-46, 34), 70), (22, (50, -14), 90))]
    return ui.group(name, [ui.icon("glow", 210, "halo", tint=palette.YELLOW), ui.rays(220),
                           *twinkles, *extras], visible=False)


def alert(name="", at=(34, 32), **options):
    return ui.group(name, [ui.badge("!", 38, loop=ui.pulse(0.18, 50))], at=at, **options)


def rewards():
    task = badge("button_daily_task", "blue", emblem("clipboard"), [caption("Task")])
    chest = ui.group("", [emblem("gift_green"), ui.icon("star", 40, at=(-20, -10), rotation=-12)])
    stars = badge("button_star_gift", "purple", chest,
                  [caption("Stars"), alert("sprite_alert", visible=False)])
    # The task's mark comes and goes with its glow, so it stands clear of the key in front.
    task_due = glow("particle_star", alert(at=(48, 36)))
    # The lower badge comes first, or its light would wash out the caption above it.
    return [ui.group("node_star_gift", [glow("particle_star"), stars], at=(LEFT, ROWS[1])),
            ui.group("node_daily_task", [task_due, task], at=(LEFT, ROWS[0]))]


def countdown(name):
    return ui.number(name, "1:59:59", 20, at=(0, CAPTION_Y - 1))


def lottery():
    wheel = ui.group("image_tiger_frame", [ui.icon("wheel", 72, "wheel")], at=(0, 5))
    readings = [countdown("label_time_tiger"),
                ui.group("image_tiger_free", [caption("Free!"), alert()], visible=False)]
    button = badge("button_tiger", "pink", wheel, readings)
    return ui.group("node_tiger", [glow("particle_star_tiger"), button], at=(RIGHT, ROWS[0]))


def offers():
    discount = badge("button_discount", "orange", emblem("coins_bag", "bag"),
                     [countdown("label_time_discount")])
    return [
        badge("btn_gift_cheap", "blue", emblem("gift_pink", loop=ui.sway(6)), [caption("Gift")],
              at=(RIGHT, ROWS[1])),
        badge("btn_gift_vip", "purple", emblem("crown", loop=ui.sway(5, 170)), [caption("VIP")],
              at=(RIGHT, ROWS[2])),
        ui.group("node_discount", [discount], at=(LEFT, ROWS[2]), visible=False),
    ]


def top_bar():
    band = layout.image("", "ui/icing_band.png", size=(WIDTH, BAR_HEIGHT), anchor=(0, 0))
    shield = layout.panel("", touchable=True, size=(WIDTH, 92), at=(0, BAR_HEIGHT - 92))
    return layout.node("", size=(WIDTH, BAR_HEIGHT), children=[
        band, shield, *counters(),
        ui.touch_area("button_shopping", (80, 80), [ui.icon("stall", 76)], at=(528, COUNTER_Y)),
        ui.round_button("btn_about", "info", "purple", 60, at=(602, COUNTER_Y)),
        *rewards(), lottery(), *offers(),
        ui.round_button("btn_feedback", "mail", size=64, at=(180, ROWS[0]), visible=False),
        ui.round_button("btn_more_games", "more", size=64, at=(460, ROWS[0]), visible=False),
    ])


def settings():
    size, y = 76, 48
    return layout.node("", children=[
        ui.round_button("button_setting", "settings", "purple", size, at=(48, y)),
        ui.round_button("button_help", "help", "green", size, at=(128, y)),
        # Only a host with a leaderboard has anything to show for this one.
        ui.round_button("button_leaderboard", "trophy", "orange", size, at=(208, y), visible=False),
        ui.switch("button_music1", "button_music2", "music", size, at=(WIDTH - 128, y)),
        ui.switch("button_sound1", "button_sound2", "sound", size, at=(WIDTH - 48, y)),
    ])


def effects():
    """The badges' timelines. Those for rewards stop at any frame, so they move only the glow."""
    beat = layout.Timeline().track("halo", "scale", (0, 0.85), (30, 1.15), (60, 0.85),
                                   ease="sine_in_out")
    return {
        "stargift": beat,
        "dailytask": beat,
        "spin": layout.Timeline(300).track("wheel", "rotation", (0, 0), (110, 720, "cubic_out")),
        "coin": layout.Timeline(120).track("bag", "scale", (0, 1), (12, 1.15), (30, 1, "back_out")),
    }


def wheel_guide(package):
    words = ui.text("Try your luck\non the wheel!", 26, box=(190, 72), at=(0, 2))
    # The wheel lies over the badge's plate, so only its upper part is let through.
    upper_part = layout.panel("", clips=True, size=(BADGE, BADGE), at=(-BADGE / 2, -28), children=[
        ui.icon("wheel", 72, "guide_wheel", at=(BADGE / 2, 33))])
    root = layout.node("", children=[
        upper_part,
        ui.group("bubble", [ui.card((214, 96), [words], "gold", at=(-140, 0)),
                            ui.icon("arrow", 56, at=(-22, 0))]),
        layout.button("ClickRegion", size=(BADGE, BADGE)),
    ])
    timeline = (layout.Timeline().range("Show", 0, 60)
                .track("guide_wheel", "rotation", (0, 0), (60, 360))
                .track("bubble", "x", (0, -62), (30, -48), (60, -62), ease="sine_in_out"))
    layout.write(package, "orvelane/cs/secenes/WorldMap/guide/wheel/wheel.csb", root, timeline)


def login_offer():
    return ui.frame("Friends", 560, [
        ui.rays(240, at=(0, 84)), ui.icon("hearts_three", 160, at=(0, 84)),
        ui.text("Log in to see how far your friends have come.", box=(440, 90), at=(0, -50)),
        ui.button("button_facebook_login", "Log in", "blue", (340, 96), "friends", at=(0, -166)),
    ], colour="blue")


def build(package):
    layout.write(package, "csb_ui_dialog/panel_map_up.csb", top_bar())
    layout.write(package, "csb_ui_dialog/panel_map_setting.csb", settings())
    for name, timeline in effects().items():
        layout.write(package, f"csb_ui_dialog/effect_Button_map_{name}.csb", None, timeline)
    wheel_guide(package)
    ui.dialog(package, "csb_ui_dialog/dialog_facebook_login.csb", login_offer(), closing=None)
