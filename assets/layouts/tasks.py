"""The daily task, the star gifts and the thank-you present."""

from art.ui import fonts
from art.ui.boosters import BOOSTERS
from kit import layout, ui

TASK_COINS = 10

# Picture, task, and `CandyTask`'s goal where the game hides its own number for it.
TASKS = (
    ("crown", "Win levels", None),
    ("strawberry", "Play levels", None),
    ("hammer", "Use a booster", None),
    ("star_big", "Win with three stars", 5),
)
BOOSTER_TASK = 2

# The game lines up a star gift's goods on the line y 290 of its page, from x 500 to at most 1020,
# a row too wide for a page: this point of the row lies in the middle, and the row is shrunk.
GIFT_ROW_MIDDLE = (760, 290)
GIFT_ROW_SCALE = 0.8
GIFT_ROW_SIZE = (540, 100)
PAGE_RISE = 22
# The seal on the gift box is round, so that its face holds the three digits of the last gifts.
SEAL_SIZE = 124


def progress(real, target, at, picture=None):
    """A tally such as "3 / 5" on a raised tile, led by a picture of what is counted if given."""
    pieces = [real | {"position": (-20, 0), "anchor": (1, 0.5)}, ui.label("/", 44, at=(0, 2)),
              target | {"position": (20, 0), "anchor": (0, 0.5)}]
    if picture:
        pieces = [ui.icon(picture, 76, at=(-128, 2)), ui.group("", pieces, at=(30, 0))]
    return ui.card((340 if picture else 250, 86), pieces, "gold", at=at)


def tally(name, value):
    return ui.number(name, value, 46)


def collect(at, otherwise):
    """The button covers what the dialog says while there is nothing to collect."""
    return ui.group("", [ui.text(otherwise, 26, box=(250, 68), at=(0, 2)),
                         ui.button("button_get_it", "Collect", size=(320, 100))], at=at)


def task(kind, picture, words, fixed_goal):
    real, target = tally(f"label_real_{kind}", 0), tally(f"label_target_{kind}", 0)
    if kind == BOOSTER_TASK:
        counter = [real, target, ui.text("Any one, in any level.", 28, box=(400, 40), at=(0, -28))]
    elif fixed_goal:
        counter = [target, progress(real, tally("", fixed_goal), (0, -32))]
    else:
        counter = [progress(real, target, (0, -32))]
    return ui.group(f"task_type{kind}", [
        ui.icon(picture, 136, at=(0, 150), loop=ui.sway()), ui.heading(words, at=(0, 38)), *counter,
    ])


def daily_task():
    prize = [ui.heading("Reward", 32, at=(-104, 2)), ui.icon("coins_few", 84, at=(24, 4)),
             ui.label(f"×{TASK_COINS}", 42, at=(116, 2))]
    return ui.frame("Daily Task", 700, [
        ui.rays(260, at=(0, 146)),
        *(task(kind, *content) for kind, content in enumerate(TASKS)),
        ui.well((420, 96), prize, at=(0, -128)),
        collect((0, -240), "A new task comes every day."),
    ], colour="blue")


def gift_number(name, all_taken, size):
    """A number of the star gifts, which shows `all_taken` until the game writes it."""
    return layout.bitmap_text(name, all_taken, f"{fonts.STAR_GIFT_FONT}.fnt",
                              scale=size / ui.NUMBER_FONT_SIZE)


def star_gift():
    """One page for a gift that waits and for none left: the game fills in the numbers and the
    row, or leaves them all out, and then the page says that every gift is opened.

    The player's stars lead to the gift, whose seal says how many it asks for. The words under the
    get-it button show only while it is hidden, when stars are short. The page stands a little
    higher than the row, which the game keeps in the middle of the screen.
    """
    stars = ui.group("", [ui.icon("star_big", 128),
                          gift_number("label_real", fonts.ALL_TAKEN_SASH, 46)], at=(-150, 116))
    trail = [ui.icon("twinkle", size, at=(x, 116 + y))
             for x, y, size in ((-64, 10, 22), (-36, -4, 28), (-6, 8, 34))]
    seal = ui.group("", [ui.icon("seal", SEAL_SIZE),
                         gift_number("label_target", fonts.ALL_TAKEN_TICK, 38)], rotation=-12,
                    at=(60, -36))
    gift = ui.group("", [ui.rays(270), ui.icon("gift_purple", 150, loop=ui.sway()), seal],
                    at=(110, 124))
    page = [*trail, gift, stars, ui.shelf(GIFT_ROW_SIZE, at=(0, -PAGE_RISE)),
            ui.text("Earn more stars to open it.", 28, box=(420, 68), at=(0, -166 - PAGE_RISE)),
            ui.button("button_get_it", "Hooray!", size=(320, 100), at=(0, -166 - PAGE_RISE))]
    return ui.frame("Star Gifts", 580, page, at=(0, PAGE_RISE))


def thanks():
    return ui.frame("Thank you!", 700, [
        ui.rays(290, at=(0, 146)),
        ui.icon("gift_pink", 170, at=(0, 150), loop=ui.sway()),
        ui.text("Here's a little present for playing!", box=(470, 46), at=(0, 18)),
        ui.well((490, 140), [ui.row([ui.reward(name, 1, 78) for name in BOOSTERS], 92, at=(0, 12))],
                at=(0, -94)),
        ui.button("button_get_it", "Open it!", size=(320, 100), at=(0, -240)),
    ], close=None, colour="pink")


def write_thanks(package):
    """Its backdrop is outside the panel, which the game hides while the gift box opens."""
    pieces = ui.group("", [ui.backdrop(), ui.group(ui.PANEL, [thanks()])], at=ui.MIDDLE)
    opening = ui.opening(layout.Timeline(40))
    layout.write(package, "csb_ui_dialog/dialog_thanks.csb",
                 layout.node("", size=ui.SCREEN, children=[pieces]), opening)


def build(package):
    ui.dialog(package, "csb_ui_dialog/dialog_login_dailytask.csb", daily_task())
    ui.dialog(package, "csb_ui_dialog/dialog_login_stargiftbag.csb", star_gift(),
              origin=GIFT_ROW_MIDDLE, added_scale=GIFT_ROW_SCALE)
    write_thanks(package)
