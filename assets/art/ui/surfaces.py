"""What things stand on: the dialog frame, ribbon, wells, cards, buttons and bars.

Sizes are in the units of a dialog, 640 to the width of the screen.
"""

from itertools import pairwise

from art.ui.paint import (
    box, clipped, disc, flat, glint, gloss, graded, grown, line, mirrored, moved, oval,
    path, puffy, rim, shadow, star,
)
from kit import drawing
from kit.palette import (
    BISCUIT, BLUE, CARAMEL, CREAM, GOLD, GREEN, INK, PINK, RED, WHITE, YELLOW, darker, edge_of,
    lighter,
)
from kit.ui import COLOURS, DENSITY

CRUST = "#f5ad4e"
ICING = "#ff9ccb"

# The lower edge of the icing from right to left: its arches and the tips of its drips in turn.
DRIPS = ((566, 96), (542, 116), (514, 76), (488, 100), (459, 68), (430, 86), (395, 68), (360, 80),
         (325, 68), (290, 82), (255, 68), (220, 80), (185, 68), (150, 86), (121, 70), (92, 104),
         (68, 80), (42, 114), (14, 94))
SPRINKLES = ((30, 66, 70, WHITE), (43, 94, 110, YELLOW), (56, 40, -35, BLUE), (64, 68, 30, GREEN),
             (92, 80, -60, WHITE), (490, 78, 50, YELLOW), (520, 64, -30, WHITE),
             (552, 70, 60, BLUE), (541, 96, 110, WHITE))


def _draw(width, height, body):
    return drawing.svg(width, height, body, DENSITY)


def _icing():
    data = "M6 62Q6 6 66 6H514Q574 6 574 62V84Q574 96 566 96"
    for (x, y), (next_x, next_y) in pairwise(DRIPS):
        pull = (x - next_x) * 0.75
        data += f"C{x - pull} {y} {next_x + pull} {next_y} {next_x} {next_y}"
    shape = path(data + "Q6 94 6 84Z")
    sprinkles = "".join(moved(puffy(box(-7, -2.6, 14, 5.2, 2.6), colour, 0, 1.5), x, y, turn=turn)
                        for x, y, turn, colour in SPRINKLES)
    return (clipped(shadow(shape, 7, 3, 0.25), box(10, 10, 560, 200))
            + puffy(shape, ICING, 4, 7, shade="#f263a6") + sprinkles)


def frame():
    """A biscuit with strawberry icing. Only a band below the icing may be stretched."""
    crust, page = box(10, 14, 560, 232, 56), box(32, 36, 516, 182, 38)
    return _draw(580, 260, (
        shadow(box(8, 20, 564, 228, 56), 6, 2, 0.4)
        + grown(crust, INK, 4.5) + flat(crust, CRUST) + rim(crust, "#cf7430", -11)
        + line(box(19, 23, 542, 208, 48), lighter(CRUST, 0.55), 4, 0.8)
        + grown(page, "#b8672c", 3) + flat(page, CREAM)
        + line(box(36, 40, 508, 174, 34), BISCUIT, 8, 0.6) + _icing()))


def ribbon(colour):
    tail = path("M84 40H12Q5 40 9 46L28 72L9 98Q5 104 12 104H84Z")
    fold = path("M52 84L86 104V80Z")
    band = path("M62 14Q240 0 418 14Q430 15 430 27V78Q430 90 418 89Q240 75 62 89Q50 90 50 78V27"
                "Q50 15 62 14Z")
    stitches = path("M66 24Q240 10 414 24M66 76Q240 62 414 76")
    return _draw(480, 112, (
        mirrored(puffy(tail, darker(colour, 0.16), 4) + grown(fold, edge_of(colour), 2), 480)
        + shadow(band, 7, 2) + puffy(band, colour, 4, 7)
        + clipped(gloss(path("M40 0H440V50Q240 34 40 50Z"), 0.3), band)
        + f'<g stroke-dasharray="7 8">{line(stitches, WHITE, 2, 0.45)}</g>'))


def well():
    """A hollow in the page."""
    shape = box(2, 2, 76, 74, 24)
    return _draw(80, 80, moved(flat(shape, WHITE), y=3) + flat(shape, BISCUIT)
                 + rim(shape, CARAMEL, 5, 0.55))


def shelf():
    """A hollow with a ledge along its foot, for things that stand side by side on it."""
    back, ledge = box(2, 2, 76, 74, 24), box(4, 58, 72, 16, 8)
    return _draw(80, 80, moved(flat(back, WHITE), y=3) + flat(back, BISCUIT)
                 + rim(back, CARAMEL, 5, 0.55) + shadow(ledge, 3, 2, 0.25)
                 + puffy(ledge, CRUST, 2.5, 4) + gloss(box(12, 61, 56, 4, 2), 0.5))


def card(face, edge):
    """A tile raised from the page."""
    shape = box(4, 4, 72, 68, 20)
    return _draw(80, 80, moved(grown(shape, edge, 3), y=4) + grown(shape, edge, 3)
                 + flat(shape, face) + rim(shape, edge, -5, 0.25) + rim(shape, WHITE, 4, 0.8))


def plate():
    """A dark pill under light numbers."""
    shape = box(4, 4, 56, 40, 20)
    return _draw(64, 48, grown(shape, lighter(CARAMEL, 0.5), 2.5) + flat(shape, "#8a4a2b")
                 + rim(shape, INK, 5, 0.8))


def _key(base, top, colour):
    """A glossy top standing on a darker base."""
    return (shadow(base, 7, 1.5) + grown(base, edge_of(colour), 4)
            + flat(base, darker(colour, 0.3)) + graded(top, lighter(colour, 0.3), colour)
            + rim(top, lighter(colour, 0.3), -4, 0.7) + rim(top, WHITE, 2.5, 0.55))


def button(colour):
    """Its middle may be stretched sideways."""
    return _draw(128, 96, (
        _key(box(5, 5, 118, 80, 38), box(5, 5, 118, 72, 36), colour)
        + gloss(box(19, 11, 90, 28, 14), 0.5) + glint(27, 21, 8)))


def round_button(colour):
    return _draw(104, 104, (
        _key(oval(52, 49, 44, 44), oval(52, 45.5, 43, 40.5), colour)
        + gloss(oval(52, 28, 30, 18), 0.5) + glint(29, 23, 7, -45)))


def saucer():
    """A round dish for one booster or prize."""
    dish = disc(52, 51, 39)
    return _draw(104, 104, shadow(disc(52, 51, 48), 3, 1) + puffy(disc(52, 51, 46), CRUST, 3, 3)
                 + grown(dish, "#b8672c", 1.5) + flat(dish, CREAM) + rim(dish, CARAMEL, 6, 0.4))


def badge(colour):
    return _draw(56, 56, grown(disc(28, 28, 21), edge_of(colour), 5.5)
                 + grown(disc(28, 28, 21), WHITE, 3) + puffy(disc(28, 28, 21), colour, 0, 4)
                 + gloss(oval(28, 18, 14, 9), 0.45))


def burst(colour):
    """The seal behind a word such as "Free"."""
    return _draw(112, 112, puffy(star(56, 56, 53, 0.8, 12, 0.3), colour)
                 + line(disc(56, 56, 37), WHITE, 2, 0.5))


def bar_track():
    shape = box(5, 5, 390, 30, 15)
    return _draw(400, 40, grown(shape, INK, 3.5) + flat(shape, "#8a4a2b") + rim(shape, INK, 6, 0.7))


def bar_fill(colour):
    """As large as the track, so that the two lie on one another."""
    shape = box(7.5, 7.5, 385, 25, 12.5)
    stripes = "".join(path(f"M{x} 40l20-40h14l-20 40Z") for x in range(-10, 400, 30))
    return _draw(400, 40, puffy(shape, colour, 0, 4) + clipped(flat(stripes, WHITE, 0.22), shape)
                 + gloss(box(15, 10, 370, 8, 4)))


def pictures():
    """{name: image} of every surface."""
    found = {
        "frame": frame(), "well": well(), "shelf": shelf(), "plate": plate(), "bar_track": bar_track(),
        "card": card("#fffdf7", "#e2ab68"), "card_gold": card("#fff0a8", "#ee9a1c"),
        "card_pink": card("#ffe3f0", "#ee82b4"), "card_blue": card("#dff3ff", "#62b4ea"),
        "bar_green": bar_fill(GREEN), "bar_gold": bar_fill(GOLD), "bar_pink": bar_fill(PINK),
        "burst": burst(RED), "saucer": saucer(),
    }
    for name, colour in COLOURS.items():
        found[f"button_{name}"] = button(colour)
        found[f"round_{name}"] = round_button(colour)
    for name in ("pink", "purple", "blue"):
        found[f"ribbon_{name}"] = ribbon(COLOURS[name])
    for name in ("red", "green", "blue"):
        found[f"badge_{name}"] = badge(COLOURS[name])
    return found
