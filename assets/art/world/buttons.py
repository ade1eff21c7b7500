"""The level buttons, their stars and the marker. The game's fixed positions set their sizes."""

from art.girl import faces, figure
from art.ui.paint import (
    box, clipped, disc, flat, glint, gloss, grown, line, moved, oval, path, puffy, star,
)
from art.ui.props import golden
from kit import drawing
from kit.palette import BERRY, CREAM, INK, WHITE, darker, edge_of

BUTTON = (56, 62)
NUMBER_FROM_MIDDLE = (0, 3)  # The game writes a level's number at (28, 34) on its button,
NUMBER_CELL, NUMBER_KERNING, NUMBER_SCALE = (35, 40), -8, 0.5  # in its common digit strip.
MARKER_FROM_MIDDLE = (-16, BUTTON[1] / 2)  # Where the game stands the marker's feet,
MARKER_SHRUNK = 0.9  # and how far its beat shrinks it.
STAR_BASE = (54, 30)
STARS = ((11, 12, 17, -18), (27, 16, 22, 0), (43, 12, 18, 18))  # x, y upwards, size and turn.
MARKER = (84, 72)
WINDOW = 25  # The radius of the marker's round window.
CENTRE = (MARKER[0] / 2, WINDOW + 5)  # The window's middle; its tip is over the button's middle.
TIP = (MARKER[0] / 2 + 16, MARKER[1] - 2)
PHOTO = (136, 124)  # The game puts a photograph of 86 x 86 at (68, 65) into this one.
PORTRAIT = (68, PHOTO[1] - 65)
LOCKED = "#9388b4"


def number_size(number):
    """Of a level's number on its button."""
    digits = len(str(number))
    width = digits * NUMBER_CELL[0] + (digits - 1) * NUMBER_KERNING
    return width * NUMBER_SCALE, NUMBER_CELL[1] * NUMBER_SCALE


def button(colour, face_y):
    """A round sweet in a paper case, with the middle of its face `face_y` from the top."""
    case, face = disc(28, 33, 26), disc(28, face_y, 25)
    return drawing.svg(*BUTTON, (
        grown(case + face, edge_of(colour), 2) + flat(case, darker(colour, 0.4))
        + flat(face, CREAM) + puffy(disc(28, face_y, 23), colour, 0.8, 5)
        + gloss(oval(28, face_y - 11, 15, 8), 0.55) + glint(15, face_y - 12, 3.5, -45)))


def star_base():
    """Three hollows for the stars."""
    hollows = "".join(moved(star(0, 0.5, size / 2 - 0.5), x, STAR_BASE[1] - y, turn=turn)
                      for x, y, size, turn in STARS)
    return drawing.svg(*STAR_BASE, grown(hollows, INK, 2.4) + flat(hollows, "#c9aeb0"))


def small_star(turn):
    shape = moved(star(0, 0, 22), 22, 23, turn=turn)
    return drawing.svg(44, 44, golden(shape, 1.6, 3) + glint(19, 14, 3.5, -55))


def _point():
    """Under the window, it rests on the middle of the level's button."""
    x, y = CENTRE
    tip = path(f"M{x - 5} {y + WINDOW - 5}L{TIP[0]} {TIP[1]}L{x + 22} {y + WINDOW - 14}Z")
    return puffy(tip, BERRY, 2, 3)


def _ring():
    x, y = CENTRE
    return (line(disc(x, y, WINDOW), edge_of(BERRY), 10) + line(disc(x, y, WINDOW), BERRY, 6)
            + line(disc(x, y, WINDOW + 1), WHITE, 1.5, 0.6))


def marker():
    """The girl of the stall, looking out of the pin. Small enough that the level's button and
    the next one show beside it."""
    x, y = CENTRE
    face = (figure.both(figure.pigtail()) + figure.back_hair() + figure.head() + figure.cheeks()
            + faces.eyes()["open"] + faces.mouths()["grin"] + figure.fringe()
            + faces.brows()["calm"]
            + figure.ribbons() + figure.hat())
    window, scale, neck = disc(x, y, WINDOW), WINDOW / 44 * 0.54, y + WINDOW / 44 * 55
    body = flat(window, "#c9efff") + clipped(moved(figure.torso(), x, neck, scale), window)
    return drawing.svg(*MARKER, _point() + body + _ring() + moved(face, x, neck, scale))


def photo_marker():
    """The game puts a square photograph behind it."""
    x, y = PORTRAIT
    frame = box(x - 44, y - 44, 88, 88, 8)
    tip = puffy(path(f"M{x} {y + 44}L{x + 16} {PHOTO[1] - 4}L{x + 32} {y + 44}Z"), BERRY, 2.5, 3)
    return drawing.svg(*PHOTO, tip + line(frame, edge_of(BERRY), 13) + line(frame, BERRY, 8))


def build(package):
    pictures = {
        "ls": button(BERRY, 28), "ls_anxia": button(darker(BERRY, 0.2), 30),
        "hs": button(LOCKED, 27), "xinxin_dizuo": star_base(),
        **{f"xinxin0{number}": small_star(turn) for number, (*_, turn) in enumerate(STARS, 1)},
    }
    for name, image in pictures.items():
        package.picture(f"pic/ui_gqd_{name}.png", image)
    package.sheet("tex/marker_tex", {"stage_map_current.png": marker(),
                                     "stage_map_current_facebook.png": photo_marker()})
