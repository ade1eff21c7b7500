"""The panels that end a level: won, with its stars, or lost."""

from art.ui import props
from art.ui.paint import clipped, moved, path, turned
from kit import layout, palette, particles, ui

CONFETTI = "particle/win_confetti.plist"
BROKEN_HEART = "csb_ui_pic/broken_heart.png"

# Each star's place, size and tilt, and the frame at which it lands.
STARS = (((-152, 66), 150, -14, 34), ((0, 100), 184, 0, 54), ((152, 66), 150, 14, 74))
# Without a next level the game moves "node_retry" here, which has to be the middle of the row.
LONE_RETRY = (240, 18)


def _star(name, at, size, tilt, landing):
    """It moves by timelines of its own, so that the game can stop it and set it aside."""
    falling = (layout.Timeline()
               .track("", "scale", (landing - 14, 2.4), (landing, 0.9, "quad_in"),
                      (landing + 12, 1, "back_out"))
               .track("", "opacity", (landing - 14, 0), (landing - 6, 255)))
    flash = (layout.Timeline()
             .track("", "scale", (landing, 0.4), (landing + 24, 1.5, "quad_out"))
             .track("", "opacity", (0, 0), (landing, 255, "step"), (landing + 24, 0)))
    return ui.group(name, [ui.icon("rays", size * 1.5, once=flash),
                           ui.icon("star_big", size, rotation=tilt, loop=ui.pulse(0.04, 110))],
                    at=at, opacity=0, once=falling)


def _stars():
    hollows = [ui.icon("star_big_empty", size, at=at, rotation=tilt) for at, size, tilt, _ in STARS]
    earned = [_star(f"xx{number}", *star) for number, star in enumerate(STARS, 1)]
    return [ui.rays(400, at=(0, 70)), *hollows, *earned]


def _ways_on(y):
    x, row = LONE_RETRY
    retry = ui.button("button_retry", "Retry", "orange", (216, 92), glyph="retry")
    onward = ui.button("button_continue", "Next", "green", (244, 100), glyph="next")
    return ui.group("", [
        ui.group("node_retry", [retry], at=(x - 134, row)),
        ui.group("", [onward], at=(x + 116, row), loop=ui.pulse(0.04)),
    ], at=(-x, y - row))


def _win(package):
    particles.write(package, CONFETTI, ui.picture("glyph_star"), total=70, life=(2.6, 0.6),
                    duration=0.9, spread=(160, 10), angle=(90, 50), speed=(620, 260), drag=1.6,
                    gravity=(0, -420), start_size=(34, 12), rotation=(0, 180), spin=(0, 260),
                    colours=palette.PIECES)
    ui.dialog(package, "csb_ui_dialog/dialog_gameover_win.csb", ui.group("", [
        layout.particles("", CONFETTI, at=(0, 240)),
        ui.frame("You win!", 620, [
            *_stars(),
            ui.heading("Level complete!", 48, at=(0, -72)),
            _ways_on(-190),
        ], colour="pink"),
    ]), closing=None)


def _broken_heart():
    crack = "M66 0L60 38L72 54L57 72L68 88L64 128"
    halves = (turned(clipped(props.heart(), path(f"{crack}H{side}V0Z")), tilt, 64, 116)
              for side, tilt in ((0, -8), (128, 8)))
    return props.draw(moved("".join(halves), 10, 10, 0.84), 280)


def _fail(package):
    package.picture(BROKEN_HEART, _broken_heart())
    gift = ui.touch_area("gift_pass", (124, 124), [
        ui.icon("gift_purple", 104, at=(0, 14), loop=ui.sway(7, 70)),
        ui.label("Gift", 30, at=(0, -50)),
    ], at=(-170, -184))
    ui.dialog(package, "csb_ui_dialog/dialog_gameover_fail.csb", ui.frame("Oh no!", 620, [
        layout.image("", BROKEN_HEART, size=(224, 224), at=(0, 94), loop=ui.sway(3, 180)),
        ui.heading("Level failed", 48, at=(0, -36)),
        ui.text("Give it another go!", 30, box=(440, 44), at=(0, -88)),
        gift,
        ui.button("button_retry", "Retry", "green", (310, 104), glyph="retry", at=(72, -188)),
    ], colour="blue"), closing=None)


def build(package):
    _win(package)
    _fail(package)
