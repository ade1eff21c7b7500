"""The map's settings, and the request for a rating."""

from kit import ui


def service(name, glyph, words):
    return ui.captioned(ui.round_button(name, glyph, "grey", 72), words, below=54)


def services(**options):
    """These ask the host, and a desktop has no answer: they are set apart, and say so."""
    # Logging in pays no coins, so neither offer promises any.
    account = ui.group("", [
        ui.group("node_facebook_login_coin",
                 [ui.round_button("button_facebook_login_coin", "friends", "grey", 72)]),
        ui.group("node_facebook_login",
                 [ui.round_button("button_facebook_login", "friends", "grey", 72)]),
        ui.round_button("button_facebook_logout", "leave", "grey", 72),
    ])
    buttons = [service("button_leaderboard", "trophy", "Ranking"),
               service("button_rate", "heart", "Rate us"),
               ui.captioned(account, "Account", below=54)]
    return ui.group("", [ui.text("Not available on a computer:", 26, box=(440, 36), at=(0, 62)),
                         ui.row(buttons, 150)], opacity=190, **options)


def settings():
    switches = ui.row([
        ui.captioned(ui.switch("button_music", "button_music2", "music"), "Music"),
        ui.captioned(ui.switch("button_sound", "button_sound2", "sound"), "Sound"),
    ], 180, at=(0, 18))
    return ui.frame("Settings", 680, [
        ui.well((420, 170), [switches], at=(0, 134)),
        ui.button("button_help", "How to play", size=(420, 96), glyph="help", at=(0, -22)),
        services(at=(0, -194)),
    ], colour="blue")


def rating():
    stars = [ui.icon("star_big", 112 - 14 * abs(place), rotation=10 * place,
                     at=((108 - 7 * abs(place)) * place, 138 - 11 * place * place)) for place in (-2, 2, -1, 1, 0)]
    return ui.frame("Enjoying it?", 640, [
        ui.rays(280, at=(0, 126)), *stars,
        ui.text("Thank you for playing!\nTell us what you think.", box=(460, 96), at=(0, 0)),
        ui.button("button_like_it", "I love it!", size=(360, 96), glyph="heart", at=(0, -114)),
        ui.button("button_suggest", "Send an idea", "blue", (360, 80), glyph="mail", at=(0, -214)),
    ], colour="pink")


def build(package):
    ui.dialog(package, "csb_ui_dialog/dialog_setting.csb", settings())
    ui.dialog(package, "csb_ui_dialog/dialog_rate.csb", rating())
