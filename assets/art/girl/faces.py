"""The girl's eyes, brows and mouths, and the little signs of her moods."""

from art.girl.figure import FACE, HAIR_EDGE, both
from art.ui.paint import (
    box, clipped, disc, flat, glint, graded, grown, line, moved, oval, path, puffy, star, twinkle,
)
from kit.palette import BERRY, BLUE, ORANGE, PURPLE, WHITE, YELLOW

EYE = (24, -94)
MOUTH = (0, -71)
LASH = "#3a1418"
LIPS = "#8a2a30"
WATER = "#9fe2ff"


def _eye(side, glance=0, iris=1, shine=None):
    """An open eye around (0, 0). `side` is 1 for the one on the right, and -1 for the other."""
    white = oval(0, 0, 12, 13.5)
    ball = (graded(oval(0, 0, 10, 12.2), "#17403c", "#2fb57c")
            + flat(oval(0, 7.5, 6, 3.4), "#a5f5b0", 0.85) + flat(oval(0, -1, 5.2, 6.6), "#14201f")
            + line(oval(0, 0, 10, 12.2), "#14302c", 1.2)
            + (shine or flat(disc(-3.8, -5, 3.9) + disc(4.4, 4, 1.9), WHITE)))
    lash = path("M-13-1C-13-19 11-19 14-6L18-8Q17-2 13 0C10-15-10-16-13-1Z")
    flick = path("M10-12L14.5-15")
    lid = grown(lash, LASH, 0.7) + line(flick, LASH, 2)
    return (flat(white, WHITE) + clipped(moved(ball, glance - side * 0.8, 0.6, iris), white)
            + f'<g transform="scale({side} 1)">{lid}</g>')


def _closed(curve):
    """An eye that is just its lashes."""
    return lambda side: f'<g transform="scale({side} 1)">{line(path(curve), LASH, 3.4)}</g>'


def _pair(left, right=None):
    x, y = EYE
    return moved(left(-1), -x, y) + moved((right or left)(1), x, y)


def _brimming(side):
    pool = path("M-13 7Q-6 4 0 7T13 7Q13 15 0 15T-13 7Z")
    shine = flat(disc(-3.5, -4.5, 4.6) + disc(4.5, 1.5, 2.6) + disc(4.5, -6, 1.4), WHITE)
    return _eye(side, shine=shine) + grown(pool, BLUE, 0.8) + flat(pool, WATER) + glint(-5, 10, 2.6)


def eyes():
    smiling = _closed("M-11 4Q0-12 11 3L15 1")
    return {
        "open": _pair(_eye),
        "shut": _pair(_closed("M-11 2Q0 10 11 2L15 0")),
        "happy": _pair(smiling),
        "wink": _pair(_eye, smiling),
        "squeezed": _pair(_closed("M11-7L-9 1L11 7")),
        "left": _pair(lambda side: _eye(side, -3.4, 0.86)),
        "right": _pair(lambda side: _eye(side, 3.4, 0.86)),
        "starry": _pair(lambda side: _eye(side, shine=twinkle(0, -1, 10, "#fff7b0")
                                          + flat(disc(5.5, 6, 1.6), WHITE))),
        "staring": _pair(lambda side: _eye(side, iris=0.48)
                         + line(oval(0, 0, 12, 13.5), LASH, 1.2)),
        "brimming": _pair(_brimming),
        "crying": _pair(_closed("M-11-2Q0 3 11 1L15 3")),
    }


def brows():
    curves = {"calm": "M17-114Q24-118 31-114.5", "raised": "M16-116Q24-122 32-116.5",
              "worried": "M13-118Q21-112 32-111.5"}
    return {name: line(both(path(curve)), HAIR_EDGE, 2.2) for name, curve in curves.items()}


def _gaping(outline, tongue_y, teeth_y=None):
    shape = path(outline)
    inside = flat(oval(0, tongue_y, 8, 5.5), "#ff8494")
    if teeth_y is not None:
        inside += flat(box(-20, teeth_y - 10, 40, 10), WHITE)
    return flat(shape, "#a3203c") + clipped(inside, shape) + line(shape, LIPS, 1.8)


def mouths():
    teeth = path("M-11-1Q0-4 11-1Q14 3 11 7Q0 5-11 7Q-14 3-11-1Z")
    drawings = {
        "smile": line(path("M-8-1Q0 7 8-1"), LIPS, 2.4),
        "grin": _gaping("M-9-2Q0 0 9-2C9 11-9 11-9-2Z", 8),
        "laugh": _gaping("M-13-4Q0-1 13-4C13 17-13 17-13-4Z", 11, 0.8),
        "oh": _gaping("M0-4C9-4 9 12 0 12S-9-4 0-4Z", 11),
        "coo": _gaping("M0-2C5.5-2 5.5 7 0 7S-5.5-2 0-2Z", 9),
        "wavy": line(path("M-9 3Q-6-1-3 2T3 2T9 2"), LIPS, 2.2),
        "frown": line(path("M-7 5Q0-3 7 5"), LIPS, 2.4),
        "wail": _gaping("M-13 9C-14-9 14-9 13 9Q12 12 7 11Q0 9-7 11Q-12 12-13 9Z", 11, -1.5),
        "teeth": (flat(teeth, WHITE) + line(path("M-12 2.6H12M-4.5-2V6M4.5-2V6"), "#d9a8a8", 1)
                  + line(teeth, LIPS, 1.8)),
    }
    return {name: moved(body, *MOUTH) for name, body in drawings.items()}


def tears():
    stream = path("M19-91Q27-90 33-91C35-80 39-74 38-65Q31-58 24-58C25-70 21-80 19-91Z")
    return both(flat(stream, WATER, 0.9) + line(path("M25-86Q27-77 29-71"), WHITE, 2, 0.9))


def pallor():
    """The blue that fright puts on her brow."""
    return clipped(graded(box(-55, -132, 110, 56), "#5a66e0", "#8fb4ff", 0.85, 0), FACE)


def signs():
    """What floats around her, each drawn around (0, 0)."""
    drop = path("M0-11Q7-1 7 3A7 7 0 0 1-7 3Q-7-1 0-11Z")
    heart = path("M0-5C6-15 21-4 0 11C-21-4-6-15 0-5Z")
    note = oval(-4, 8, 6, 4.6, -20) + path("M-1 8V-13Q10-12 11-2Q6-6 2-6V8Z")
    bang = path("M-5-17Q0-20 5-17L2.5 3H-2.5Z") + disc(0, 11, 3.6)
    return {
        "drop": puffy(drop, WATER, 1.5, 2, BLUE) + glint(-2.5, 2, 2.4, -70),
        "heart": puffy(heart, BERRY, 1.8, 3) + glint(-6, -4, 2.6),
        "note": puffy(note, PURPLE, 1.6, 2),
        "star": puffy(star(0, 0, 13), YELLOW, 1.8, 3, ORANGE),
        "bang": puffy(bang, ORANGE, 2, 3),
    }
