"""The level buttons, their stars and the marker. The game's fixed positions set their sizes."""

from art.girl import faces, figure
from art.ui.paint import (
    box, clipped, disc, flat, glint, gloss, grown, line, moved, oval, path, puffy, star,
)
from art.ui.props import golden
from kit import drawing
from kit.palette import BERRY, CREAM, INK, WHITE, darker, edge_of

BUTTON = (56, 62)
STAR_BASE = (54, 30)
STARS = ((11, 12, 17, -18), (27, 16, 22, 0), (43, 12, 18, 18))  # x, y upwards, size and turn.
MARKER = (136, 124)
PORTRAIT = (68, MARKER[1] - 65)
LOCKED = "#9388b4"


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


def _pin(radius):
    """A round frame whose point is over the middle of the level's button."""
    x, y = PORTRAIT
    tip = path(f"M{x - 6} {y + radius - 4}L{x + 16} {MARKER[1] - 4}L{x + 30} {y + radius - 16}Z")
    ring = line(disc(x, y, radius), BERRY, 9)
    return (puffy(tip, BERRY, 2.5, 3) + line(disc(x, y, radius), edge_of(BERRY), 14) + ring
            + line(disc(x, y, radius + 1.5), WHITE, 2, 0.6))


def marker():
    """The girl of the stall, looking out of the pin."""
    x, y = PORTRAIT
    face = (figure.both(figure.pigtail()) + figure.back_hair() + figure.head() + figure.cheeks()
            + faces.eyes()["open"] + faces.mouths()["grin"] + figure.fringe()
            + faces.brows()["calm"]
            + figure.ribbons() + figure.hat())
    window = disc(x, y, 44)
    body = flat(window, "#c9efff") + clipped(moved(figure.torso(), x, y + 55, 0.54), window)
    return drawing.svg(*MARKER, body + _pin(44) + moved(face, x, y + 55, 0.54))


def photo_marker():
    """The game puts a square photograph behind it."""
    x, y = PORTRAIT
    frame = box(x - 44, y - 44, 88, 88, 8)
    tip = puffy(path(f"M{x} {y + 44}L{x + 16} {MARKER[1] - 4}L{x + 32} {y + 44}Z"), BERRY, 2.5, 3)
    return drawing.svg(*MARKER, tip + line(frame, edge_of(BERRY), 13) + line(frame, BERRY, 8))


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
