"""The girl who keeps the stall, part by part.

All parts are drawn where they belong, with (0, 0) on the counter below her chin and y pointing
down. Of her pairs (arms, pigtails) only the one on the right is drawn, and the arm hangs straight.
"""

from art.ui.paint import (
    box, clipped, disc, flat, glint, graded, grown, halo, line, mirrored, moved, oval, path, puffy,
    rim, turned,
)
from kit.palette import GREEN, RED, WHITE, YELLOW, darker, lighter

SKIN = "#ffe0c4"
SKIN_SHADE = "#f7b896"
SKIN_EDGE = "#8a4030"
HAIR = "#b9582b"
HAIR_LIGHT = "#ee9a52"
HAIR_SHADE = "#843519"
HAIR_EDGE = "#4e1e12"
DRESS = "#2cc4b4"
EDGE = 2.2

NECK = (0, -56)
HAT = (-10, -150)
PIGTAIL = (55, -122)
SHOULDER = (26, -41)
ELBOW = (26, -15)

FACE = path("M-49-112C-49-156 49-156 49-112C50-100 53-92 51-83C47-63 22-55 0-55"
            "C-22-55-47-63-51-83C-53-92-50-100-49-112Z")
FRINGE = path("M-57-92C-70-138-40-164 0-164C40-164 70-138 57-92C55-86 52-82 49-80"
              "C50-94 47-104 43-116C32-120 21-127 15-138C12-128 5-120-5-116"
              "C-3-121-3-126-4-131C-14-123-29-118-43-116C-47-103-50-93-49-80C-52-82-55-86-57-92Z")


def both(body):
    """A drawing and its mirror image on her other side."""
    return mirrored(body, 0)


def _skin(shape):
    return grown(shape, SKIN_EDGE, EDGE) + flat(shape, SKIN) + rim(shape, SKIN_SHADE, -3, 0.7)


def _hair(shape):
    return (grown(shape, HAIR_EDGE, EDGE) + graded(shape, lighter(HAIR, 0.12), HAIR)
            + rim(shape, HAIR_SHADE, -5, 0.75))


def _bow(x, y, scale, colour, turn=0):
    loops = both(path("M0 0C5-9 17-12 18-4Q19 0 18 4C17 12 5 9 0 0Z"))
    folds = line(both(path("M5 0L11-1")), darker(colour), 1.6)
    return moved(puffy(loops, colour, 2, 3) + folds + puffy(disc(0, 0, 4.2), colour, 1.8, 2),
                 x, y, scale, turn)


def torso():
    dress = path("M-12-53Q-30-50-29-34L-26-8L-40 40H40L26-8L29-34Q30-50 12-53Z")
    apron = path("M-16-30H16L18-6L28 40H-28L-18-6Z")
    straps = both(path("M11-29L15-51L21-49L17-27Z"))
    frill = both("".join(disc(17 + row * 0.7, -26 + 7 * row, 4) for row in range(4)))
    berry = (puffy(path("M0-20C9-24 10-13 0-7C-10-13-9-24 0-20Z"), RED, 1, 2)
             + flat(path("M-5-22L0-24L5-22L0-18Z"), GREEN))
    collar = both(path("M0-48L12-55Q23-51 19-43Q9-36 0-48Z"))
    linen = dict(outline=1.5, depth=2.5, shade="#d9c4d4")
    return (puffy(dress, DRESS, EDGE) + puffy(straps + frill + apron, WHITE, **linen) + berry
            + puffy(box(-28, -2, 56, 8, 3), RED, 1.6, 2)
            + grown(box(-7, -64, 14, 18, 6), SKIN_EDGE, EDGE)
            + flat(box(-7, -64, 14, 18, 6), SKIN_SHADE)
            + puffy(collar, WHITE, **linen) + _bow(0, -43, 0.62, RED))


def back_hair():
    shape = path("M-60-112C-60-176 60-176 60-112C62-88 54-66 34-60H-34C-54-66-62-88-60-112Z")
    return grown(shape, HAIR_EDGE, EDGE) + flat(shape, HAIR_SHADE)


def head():
    ears = both(oval(52, -88, 7, 9, 12))
    return (_skin(ears) + _skin(FACE)
            + clipped(moved(flat(FRINGE, SKIN_SHADE, 0.75), y=4), FACE))


def cheeks():
    blush = halo(oval(34, -75, 15, 11), "#ff9a9e", 0.2)
    shine = flat(disc(37, -77, 1.5), WHITE, 0.8)
    return both(blush + shine) + line(path("M-2-80.5Q0-78.5 2-80.5"), "#dd8a68", 1.8)


def fringe():
    strands = path("M15-138Q17-148 12-158M-4-131Q1-138 2-146M-43-116Q-44-126-37-136"
                   "M43-116Q45-126 38-138")
    sheen = path("M-48-130Q-44-139-38-143M-29-131Q-20-134-13-140M26-143Q30-135 36-131"
                 "M44-139Q49-133 51-126")
    return _hair(FRINGE) + line(strands, HAIR_SHADE, 1.6, 0.8) + line(sheen, HAIR_LIGHT, 4, 0.9)


def pigtail():
    lock = path("M54-126C66-144 94-136 97-108C99-92 90-84 90-74C90-68 94-65 99-65"
                "C92-52 68-53 62-72C57-88 66-104 54-118Z")
    strands = path("M66-121C80-112 70-92 73-78Q75-68 82-63M78-122C90-112 84-96 81-86")
    return (_hair(lock) + line(strands, HAIR_SHADE, 1.6, 0.8)
            + line(path("M74-129Q86-126 90-113"), HAIR_LIGHT, 4, 0.9))


def ribbons():
    return both(_bow(58, -126, 0.8, YELLOW, 58))


def hat():
    """A beret that is a strawberry."""
    berry = path("M-47 0C-50-18-26-29 0-29C26-29 50-18 47 0C45 10 30 8 0 8C-30 8-45 10-47 0Z")
    places = (-35, -3), (-22, -11), (-16, 1), (0, -6), (16, 1), (22, -11), (35, -3)
    seeds = "".join(oval(x, y, 1.7, 2.6, -x / 2) for x, y in places)
    leaves = path("M0-31Q-14-35-25-24Q-17-22-12-24Q-14-18-11-14Q-3-16 0-21Q3-16 11-14Q14-18 12-24"
                  "Q17-22 25-24Q14-35 0-31Z")
    stalk = path("M0-28Q0-34 5-36")
    body = (puffy(berry, RED, EDGE, 5) + flat(seeds, "#ffe9a0") + glint(-34, -13, 6)
            + line(stalk, darker(GREEN, 0.75), 7.5) + puffy(leaves, GREEN, 1.8, 2.5)
            + line(stalk, GREEN, 3.8))
    return moved(body, HAT[0], HAT[1] - 2, 0.95, -11)


def upper_arm():
    x, y = SHOULDER
    return (_skin(box(x - 6, y, 12, 32, 6))
            + puffy(box(x - 9.5, y + 8, 19, 8, 4), WHITE, 1.6, 2, "#d9c4d4")
            + puffy(oval(x, y + 1, 12, 11.5), DRESS, EDGE, 3.5))


def forearm(fingers, creases):
    """It has no outline at the elbow, where it lies on the upper arm."""
    shape = path("M-6 0A6 6 0 0 1 6 0L5 20H-5Z") + oval(0, 24, 8.5, 8) + fingers
    body = (clipped(grown(shape, SKIN_EDGE, 2), box(-30, 1, 60, 60)) + flat(shape, SKIN)
            + line(creases, SKIN_EDGE, 1.1, 0.75))
    return moved(body, *ELBOW)


def open_hand():
    fingers = (-76, 14), (-27, 18), (0, 19.5), (27, 17.5)
    shapes = "".join(turned(box(-3.2, 22, 6.4, length, 3.2), degrees, 0, 21)
                     for degrees, length in fingers)
    gaps = "".join(turned(path("M0 32V37"), degrees, 0, 21) for degrees in (-13.5, 13.5))
    return forearm(shapes, gaps)


def fist():
    return forearm(oval(0, 26, 8.8, 7.5), path("M-2.8 29.5V33M2.8 29.5V33"))
