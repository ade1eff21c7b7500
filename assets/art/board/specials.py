"""Special pieces and the marks that pieces carry. A coloured special always shows its fruit."""

from art.board.fruit import COLOURS, fruit
from art.board.paint import (around, box, circle, cord, edge_colour, fill, flat, gloss, glow,
                             label, line, mirrored, moved, polar, solid, star,
                             twinkle)
from kit.palette import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PURPLE, RED, WHITE, YELLOW,
                         darker, lighter)

RAINBOW = RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE
GUNMETAL = "#4a4660"
TIMER_PLACE = 93, 93  # The board puts a timer's number here.


def stripes(tint):
    """Two bands, edged in a shade of the tint, leave most of the fruit in its own colour."""
    bands = "M0 47H128M0 81H128"
    return line(bands, darker(tint, 0.35), 14) + line(bands, WHITE, 6)


def arrowheads(ink=INK):
    head = flat("M3 64L21 46V82Z", WHITE, 3, ink)
    return head + mirrored(head)


def line_piece(colour, upright=False):
    """Striped and arrowed along the line it clears."""
    degrees = 90 if upright else 0
    striped = fruit(colour, moved(stripes(COLOURS[colour]), degrees=degrees))
    arrows = arrowheads(edge_colour(COLOURS[colour]))
    return moved(striped, scale=0.9) + moved(arrows, degrees=degrees)


def line_shimmer(step):
    """One of four frames that turn a plain fruit into a line piece."""
    streaks = "".join(line(f"M{x} {y}H{128 - x}", WHITE, 7, 0.85)
                      for x, y in ((34, 44), (26, 64), (34, 84)))
    return streaks + arrowheads() + glow(28 + 24 * step, 64, 22, core=0.2)


def blast(tint):
    rays = flat(star(64, 64, 10, 61, 48), tint, 3) + fill(star(64, 64, 10, 51, 41), WHITE)
    return rays + glow(64, 64, 48, lighter(tint, 0.3), 0.55)


def bomb(colour):
    """The fruit in the middle of a blast."""
    return blast(COLOURS[colour]) + moved(fruit(colour), scale=0.7)


def emblem(colour, x, y, radius):
    """A small fruit on a white disc."""
    disc = flat(circle(x, y, radius), WHITE, 1.5, darker(COLOURS[colour], 0.45))
    return disc + moved(fruit(colour), x, y, radius / 68)


def fish(colour, flap=0):
    """Faces left; `flap` swings its tail."""
    tint = COLOURS[colour]
    tail = solid("M64 64Q74 40 94 36Q86 64 94 92Q74 88 64 64Z", lighter(tint, 0.2))
    fins = solid("M42 34Q56 8 82 18Q76 30 80 44Z", lighter(tint, 0.2), edge=3.5)
    fins += solid("M52 96Q58 116 78 112Q74 102 76 90Z", lighter(tint, 0.2), edge=3.5)
    body = solid("M7 68C12 22 84 14 102 66C88 112 16 112 7 68Z", tint)
    eye = flat(circle(29, 57, 9), WHITE, 2, edge_colour(tint)) + fill(circle(27, 57, 5), "#2a1420")
    smile = line("M11 76Q20 82 27 75", edge_colour(tint), 3)
    return (moved(tail, 92, 66, 0.95, flap) + fins + body + eye + smile
            + emblem(colour, 65, 67, 23) + gloss(44, 41, 9, 3.5, -20))


def egg(colour):
    shell = "M64 8C92 8 109 50 109 77C109 105 88 120 64 120C40 120 19 105 19 77C19 50 36 8 64 8Z"
    cap = flat("M0 0H128V38L102 50L89 36L76 48L64 35L52 48L39 36L26 50L0 38Z", CREAM, 1.5,
               darker(COLOURS[colour]))
    return solid(shell, COLOURS[colour], cap) + emblem(colour, 64, 81, 27) + gloss(50, 24, 9, 4)


def luck(colour):
    """A present, since nobody knows what is inside."""
    tint = COLOURS[colour]
    ribbon = fill(box(55, 0, 18, 128, 0), CREAM)
    loop = solid("M64 32C50 2 26 6 31 21C34 32 50 33 64 32Z", GOLD, edge=3)
    return (solid(box(19, 46, 90, 73, 10), tint, ribbon) + loop + mirrored(loop)
            + solid(box(11, 32, 106, 22, 7), lighter(tint, 0.15), ribbon, 3.5)
            + solid(circle(64, 28, 8), GOLD, edge=2.5) + emblem(colour, 64, 86, 26)
            + gloss(30, 39, 10, 2.5, 0))


def same():
    """A swirl of every colour."""
    blade = "M64 64C64 36 84 18 112 22L140 50L124 86C114 58 88 50 64 64Z"
    swirl = "".join(moved(fill(blade, tint) + line(blade, WHITE, 3), degrees=60 * i)
                    for i, tint in enumerate(RAINBOW))
    return (glow(64, 64, 64, core=0.78) + solid(circle(64, 64, 51), PURPLE, swirl)
            + flat(star(64, 65, 5, 20, 10), WHITE, 2.5, darker(PURPLE, 0.6))
            + gloss(40, 33, 14, 5.5, -38, 0.7))


def wheel():
    """A cog with spokes."""
    teeth = around(flat(box(54, 6, 20, 20, 5), GOLD, 3.5), 8)
    spokes = around(fill("M64 64L50 24H78Z", RED), 6)
    return (teeth + solid(circle(64, 64, 47), GOLD, edge=3)
            + solid(circle(64, 64, 34), WHITE, spokes, 2.5)
            + solid(circle(64, 64, 11), GOLD, edge=3))


def wheel_active():
    return glow(64, 64, 64, YELLOW, 0.7) + moved(wheel(), scale=0.9)


def lit_bomb(x, y, radius):
    """A round bomb with a burning fuse."""
    fuse = cord("M82 26Q90 8 104 14", CREAM, 6) + flat(star(108, 14, 7, 17, 8), YELLOW, 2, RED)
    cap = moved(solid(box(50, 50, 28, 24, 5), "#aab0c8"), 80, 30, 1, 25)
    ball = solid(circle(64, 72, 48), GUNMETAL) + gloss(42, 46, 12, 5, opacity=0.5)
    return moved(fuse + cap + ball, x, y - radius / 6, radius / 48)


def timer_frame():
    return lit_bomb(*TIMER_PLACE, 30) + line(circle(*TIMER_PLACE, 29), "#ff5a4a", 3.5)


def extra_seconds():
    """A stopwatch in the corner of the piece."""
    button = flat(box(86, 56, 14, 10, 3), BLUE, 2.5)
    watch = solid(circle(93, 95, 28), BLUE, edge=3) + fill(circle(93, 95, 22), WHITE)
    return button + watch + label("+5", 92, 107, 33, WHITE, darker(BLUE, 0.55))


def extra_moves():
    """An arrow-shaped tag in the corner of the piece."""
    tag = "M60 82Q60 75 67 75H100V66L124 95L100 124V115H67Q60 115 60 108Z"
    return solid(tag, GREEN, edge=3) + label("+5", 88, 107, 35, WHITE, darker(GREEN, 0.65))


def colour_change():
    """Two arrows chasing one another around the piece."""
    arc = "M{} {}A55 55 0 0 1 {} {}".format(*polar(55, -75), *polar(55, 40))
    head = moved(flat("M54 50L78 64L54 78Z", WHITE, 3, INK), *polar(53, 46), 1, 50)
    return around(line(arc, INK, 13) + head + line(arc, WHITE, 7), 2)


def coin(x=64, y=64, scale=1):
    face = line(circle(64, 64, 41), "#e08a12", 5) + flat(star(64, 66, 5, 28, 14), CREAM, 2, ORANGE)
    return moved(solid(circle(64, 64, 54), GOLD, face, 7), x, y, scale)


def score_star():
    rays = star(64, 68, 5, 52, 28)
    return (line(rays, edge_colour(GOLD), 18) + line(rays, GOLD, 10) + solid(rays, GOLD, edge=0)
            + gloss(52, 50, 10, 4.5) + fill(twinkle(104, 24, 16), WHITE))


def drawings():
    """{frame: drawing} of the plain and the special pieces and their marks."""
    forms = {"f": fruit, "row": line_piece, "col": lambda colour: line_piece(colour, True),
             "bomb": bomb, "fish": fish, "egg": egg, "luck": luck}
    coloured = {f"{name}{colour}": draw(colour)
                for name, draw in forms.items() for colour in range(len(COLOURS))}
    shimmer = {f"symbol_line{step}": line_shimmer(step) for step in range(4)}
    return coloured | shimmer | {
        "same": same(),
        "wheel": wheel(),
        "bomb_timer_frame": timer_frame(),
        "add5seconds": extra_seconds(),
        "add5moves": extra_moves(),
        "change": colour_change(),
    }
