"""The two cards of a level's top bar, and its star bar.

The game places every number and picture at a fixed point of these pictures, counted from their
lower-left corners. The constants here follow those points, and the clear margins put them right.
"""

from art.ui import props
from art.ui.boosters import BOOSTERS
from art.ui.paint import (
    box, clipped, disc, flat, gloss, graded, grown, line, moved, path, puffy, rim, shadow, star,
)
from art.ui.surfaces import CRUST
from kit import drawing, lettering
from kit.palette import (
    BERRY, CARAMEL, CREAM, GREEN, INK, PURPLE, WHITE, darker, edge_of, lighter,
)

CARD = (168, 167)
NUMBERS = (180, 176)
LEVEL_Y, SCORE_Y, LIMIT_Y = 139, 104, 38
GOALS = (236, 256)
GOAL_ROWS = [GOALS[1] - 58 - 35 * row for row in range(4)]
STAR_BAR = (640, 40)
STAR_FILL = (634, 20)
STAR_FILL_LEFT = 4.8
SLATE = "#5d5596"


def _card(left, top):
    """A biscuit with a cream face."""
    width, height = CARD
    crust = box(left + 2, top + 2, width - 4, height - 4, 22)
    face = box(left + 7, top + 7, width - 14, height - 16, 17)
    return (shadow(crust, 3, 1.5, 0.35) + grown(crust, INK, 2.5) + flat(crust, CRUST)
            + rim(crust, "#cf7430", -4) + grown(face, "#b8672c", 1) + flat(face, CREAM))


def _hollow(shape, colour=SLATE):
    return flat(shape, colour) + rim(shape, darker(colour, 0.4), 3, 0.45)


def _caption(words, size, colour=WHITE):
    return drawing.lettering(words, size, colour, width=0)


def numbers_card():
    """Level and score above, and below them a bright sweet for the moves or the time."""
    def down(y):
        return NUMBERS[1] - y

    plates = "".join(_hollow(box(20, down(y) - 15, 144, 30, 15)) for y in (LEVEL_Y, SCORE_Y))
    limit = box(20, down(LIMIT_Y) - 44, 144, 63, 15)
    body = (_card(8, 7) + plates + moved(props.gold_star(), 24, down(SCORE_Y) - 14.5, 0.22)
            + puffy(limit, PURPLE, 2, 4)
            + _hollow(box(84, down(LIMIT_Y) - 15, 70, 29, 14), darker(PURPLE, 0.55)))
    return drawing.placed(drawing.svg(*NUMBERS, body), _caption("Level", 22), 57, down(LEVEL_Y))


def limit_sign(words, emblem):
    """It lies over the purple sweet: an emblem on the left, and a word above the number."""
    x, y = 100, 50
    sign = drawing.placed(drawing.blank(2 * x, 2 * y), props.draw(emblem, 48), x - 12, y - 13)
    title = lettering.words(words, 22, lettering.Style(edge=edge_of(PURPLE)))
    return drawing.placed(sign, title, x + 55, y - 29)


def goals_card():
    """A ruled list with room for four goals, as dark as the board that their pictures are for."""
    left, top = 31, 11
    rules = "".join(path(f"M{left + 22} {GOALS[1] - y + 17.5}h{CARD[0] - 44}")
                    for y in GOAL_ROWS[:-1])
    rows = (_hollow(box(left + 11, top + 23, CARD[0] - 22, CARD[1] - 24, 14))
            + line(rules, WHITE, 1.5, 0.16))
    tab = box(left + 30, top - 3, CARD[0] - 60, 27, 13)
    card = drawing.svg(*GOALS, _card(left, top + 12) + rows + puffy(tab, BERRY, 2.5, 4))
    title = lettering.words("Goals", 22, lettering.Style(edge=edge_of(BERRY)))
    return drawing.placed(card, title, left + CARD[0] / 2, top + 10)


def _groove(left, middle, margin=0):
    return box(left + margin, middle - 10 + margin, 616 - 2 * margin, 20 - 2 * margin, 10 - margin)


def star_track():
    groove = _groove(12, STAR_BAR[1] / 2)
    return drawing.svg(*STAR_BAR, moved(grown(groove, WHITE, 2), y=1.5) + grown(groove, INK, 2)
                       + flat(groove, "#8a4a2b") + rim(groove, INK, 5, 0.7))


def star_fill():
    shape = _groove(12 - STAR_FILL_LEFT, STAR_FILL[1] / 2, 1)
    stripes = "".join(path(f"M{x} 20l12-20h11l-12 20Z") for x in range(0, STAR_FILL[0], 24))
    return drawing.svg(*STAR_FILL, puffy(shape, GREEN, 0, 3)
                       + clipped(flat(stripes, WHITE, 0.25), shape) + gloss(box(14, 3, 602, 6, 3)))


def _raised(body, size, lift):
    """A square drawing whose middle is `lift` above that of the picture, and so on the track."""
    return drawing.svg(size, size + 2 * lift, body)


def star_socket():
    dish = disc(26, 26, 21)
    return _raised(shadow(dish, 2, 1) + puffy(dish, CREAM, 2, 3, CARAMEL), 52, 5)


def unlit_star():
    shape = star(24, 25.5, 20)
    return _raised(grown(shape, "#a9805c", 1.5) + flat(shape, "#dcc3a0")
                   + rim(shape, "#a9805c", 3, 0.55), 48, 7)


def lit_star():
    return _raised(moved(props.gold_star(), 0, -2, 60 / props.SIZE), 60, 7)


def build(package):
    package.sheet("ui/top_bar", {
        "up_label_frame.png": numbers_card(),
        "label_move.png": limit_sign("Moves", BOOSTERS["exchange"]),
        "label_time.png": limit_sign("Time", props.clock()),
        "up_target_frame.png": goals_card(),
        "target_back_right.png": props.draw(props.tick(), 68),
        "up_progress3.png": star_socket(),
    })
    package.picture("pic/ui_core_star_load_d.png", star_track())
    package.picture("pic/ui_core_star_load_u.png", star_fill())
    for name in ("grey_1", "grey_2", "3_grey"):
        package.picture(f"pic/ui_core_star_{name}.png", unlit_star())
    for number in (1, 2, 3):
        package.picture(f"pic/ui_core_star_{number}.png", lit_star())
