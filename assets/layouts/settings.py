"""The map's settings, and the request for a rating."""

from kit import ui


def login(name, words, **options):
    return ui.button(name, words, "blue", (340, 84), glyph="friends", **options)


def settings():
    switches = ui.row([
        ui.captioned(ui.switch("button_music", "button_music2", "music"), "Music"),
        ui.captioned(ui.switch("button_sound", "button_sound2", "sound"), "Sound"),
    ], 180, at=(0, 18))
    links = ui.row([
        ui.captioned(ui.round_button("button_help", "help", "green"), "How to play"),
        ui.captioned(ui.round_button("button_leaderboard", "trophy", "orange"), "Ranking"),
        ui.captioned(ui.round_button("button_rate", "heart", "pink"), "Rate us"),
    ], 160, at=(0, -34))
    # Logging in pays no coins, so neither offer promises any.
    account = ui.group("", [
        ui.group("node_facebook_login_coin", [login("button_facebook_login_coin", "Log in")]),
        ui.group("node_facebook_login", [login("button_facebook_login", "Log in again")]),
        ui.button("button_facebook_logout", "Log out", "grey", (340, 84), glyph="leave"),
    ], at=(0, -200))
    return ui.frame("Settings", 630, [ui.well((420, 170), [switches], at=(0, 116)), links, account],
                    colour="blue")


def rating():
    stars = [ui.icon("star_big", 112 - 14 * abs(place), rotation=10 * place,
                     at=(94 * place, 138 - 11 * place * place)) for place in (-2, 2, -1, 1, 0)]
    return ui.frame("Enjoying It?", 640, [
        ui.rays(280, at=(0, 126)), *stars,
        ui.text("Thank you for playing!\nTell us what you think.", box=(460, 96), at=(0, 0)),
        ui.button("button_like_it", "I love it!", size=(360, 96), glyph="heart", at=(0, -114)),
        ui.button("button_suggest", "Send an idea", "blue", (360, 80), glyph="mail", at=(0, -214)),
    ], colour="pink")


def build(package):
    ui.dialog(package, "csb_ui_dialog/dialog_setting.csb", settings())
    ui.dialog(package, "csb_ui_dialog/dialog_rate.csb", rating())
