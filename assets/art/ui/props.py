"""Things to win, spend and point with, each drawn in a square of 128."""

from art.ui.paint import (
    around, box, clipped, disc, flat, glint, gloss, graded, grown, halo, line, mirrored,
    moved, oval, path, puffy, rim, shadow, star, turned, twinkle,
)
from kit import drawing
from kit.palette import (
    BERRY, BLUE, CARAMEL, CREAM, GOLD, GREEN, INK, ORANGE, PIECES, PURPLE, RED, WHITE, YELLOW,
    darker, edge_of, lighter,
)

SIZE = 128
AMBER = "#f08a12"  # The shaded side of gold.
STEEL = "#c9d6e6"
WOOD = "#b9692f"


def golden(shape, outline=3.5, depth=5):
    return puffy(shape, GOLD, outline, depth, shade=AMBER)


def gold_star():
    shape = star(64, 69, 66)
    return (golden(shape, 4, 8) + graded(star(64, 67, 44), "#fffbd0", YELLOW, 0.95, 0.6)
            + glint(56, 30, 8, -58) + flat(disc(48, 44, 2.6), WHITE, 0.9))


def seal():
    """The seal on a gift box: a rosette round a gold face stamped with a star, which holds three
    digits, and which the rosette's berry pleats tell from a coin."""
    pleats = star(64, 64, 62, waist=0.88, points=16, rounding=0.5)
    face = disc(64, 64, 50)
    stamp = star(64, 66, 42)
    return (puffy(pleats, BERRY, 4, 6) + golden(face, 2.5, 5)
            + graded(disc(64, 64, 45), "#fffbd0", YELLOW, 0.9, 0.5)
            + flat(stamp, "#ffd84a", 0.8) + line(stamp, AMBER, 1.5, 0.3) + glint(42, 32, 7, -50))


def empty_star():
    shape = star(64, 69, 66)
    return grown(shape, "#8f5a3a", 4) + flat(shape, "#cfa67c") + rim(shape, "#8f5a3a", 8, 0.55)


def coin():
    face = disc(64, 61, 40)
    return (grown(disc(64, 67, 54), edge_of(AMBER), 4) + grown(disc(64, 61, 54), edge_of(AMBER), 4)
            + flat(disc(64, 67, 54), darker(AMBER, 0.12)) + golden(disc(64, 61, 54), 0, 3)
            + graded(face, "#f7a416", GOLD) + rim(face, darker(AMBER, 0.15), 4, 0.7)
            + moved(flat(star(64, 63, 33), darker(AMBER, 0.1)), y=3)
            + graded(star(64, 63, 33), "#fffbd0", YELLOW) + glint(33, 27, 9, -45))


def _stack(x, y, count):
    """Coins lying on one another, the lowest at (x, y)."""
    side = path("M-21 0V7A21 9 0 0 0 21 7V0A21 9 0 0 0-21 0Z")
    lying = (grown(side, edge_of(AMBER), 2) + flat(side, AMBER)
             + graded(oval(0, 0, 21, 9), "#fff3a0", GOLD)
             + line(oval(0, 0, 13, 5), AMBER, 1.6, 0.7))
    return "".join(moved(lying, x + (i * 7 % 3 - 1) * 1.5, y - 10 * i) for i in range(count))


def _coins(*places, scale=0.34):
    """Standing coins with their middles at the places."""
    return "".join(moved(moved(coin(), -64, -64), x, y, scale, (x * 7 + y) % 40 - 20)
                   for x, y in places)


def coins_few():
    return moved(_stack(50, 82, 4) + _coins((80, 78), scale=0.42), -22, -30, 1.32)


def coins_pile():
    return (_stack(64, 86, 7) + _stack(28, 96, 4) + _stack(100, 94, 5) + _stack(52, 106, 2)
            + _coins((86, 101), scale=0.38) + twinkle(24, 38, 10) + twinkle(102, 26, 7))


def coins_bag():
    bag = path("M48 44C14 62 6 116 46 117H82C122 116 114 62 80 44Z")
    mouth = path("M48 46L34 20Q44 12 52 19Q64 8 76 19Q84 12 94 20L80 46Z")
    return (puffy(mouth, PURPLE) + puffy(bag, PURPLE, depth=9)
            + golden(box(43, 39, 42, 10, 5), 3, 3) + glint(37, 68, 9, -55) + _coins((64, 82))
            + _stack(103, 108, 2) + _coins((22, 106), scale=0.3))


def coins_chest():
    heap = _coins((34, 58), (94, 58), (50, 46), (78, 44), (64, 60), (44, 66), (84, 66), scale=0.27)
    return (puffy(path("M16 64L12 32Q12 12 32 12H96Q116 12 116 32L112 64Z"), WOOD)
            + flat(path("M24 64L21 33Q21 21 33 21H95Q107 21 107 33L104 64Z"), darker(WOOD, 0.5))
            + heap + puffy(path("M14 72H114L110 112Q109 119 102 119H26Q19 119 18 112Z"), WOOD)
            + line(path("M20 97H108"), darker(WOOD), 2)
            + mirrored(golden(box(26, 74, 11, 45, 2), 2.5, 3), SIZE)
            + golden(box(10, 68, 108, 13, 5), 3, 4) + golden(box(53, 72, 22, 27, 8), 3, 4)
            + flat(disc(64, 83, 4) + box(62, 84, 4, 9, 2), INK)
            + twinkle(30, 36, 11) + twinkle(98, 34, 8))


def heart():
    shape = path("M64 116C48 108 8 82 8 46C8 12 50 4 64 34"
                 "C78 4 120 12 120 46C120 82 80 108 64 116Z")
    return (puffy(shape, "#ff3562", 4, 10) + gloss(oval(36, 42, 19, 16, -30), 0.45)
            + gloss(oval(92, 40, 16, 13, 30), 0.3) + glint(28, 34, 10, -45))


def _hearts(*places):
    """Hearts at (x, y, scale, turn)."""
    return "".join(moved(moved(heart(), -64, -64), *place) for place in places)


def gift(paper, band):
    body = box(20, 58, 88, 61, 9)
    dots = "".join(disc(x, y, 4) for x, y in ((32, 86), (44, 102), (29, 110), (96, 86), (84, 102),
                                             (99, 110)))
    loop = (puffy(path("M62 41C52 2 18 6 26 28C30 41 48 42 62 41Z"), band, 3, 4)
            + flat(oval(44, 30, 9, 4, 38), darker(band, 0.35)))
    return (puffy(body, paper, depth=7) + flat(dots, WHITE, 0.45)
            + puffy(box(54, 60, 20, 59), band, 2, 4) + clipped(shadow(box(0, 50, 128, 22)), body)
            + mirrored(loop, SIZE) + puffy(box(12, 42, 104, 25, 8), lighter(paper, 0.12))
            + puffy(box(52, 42, 24, 25), band, 2, 4) + puffy(box(54, 28, 20, 18, 8), band, 3, 4)
            + glint(25, 50, 7, -8))


def lock():
    shackle = path("M41 60V40A23 23 0 0 1 87 40V60")
    return (line(shackle, edge_of(STEEL), 21) + line(shackle, STEEL, 13)
            + line(path("M39 42A25 25 0 0 1 60 15"), WHITE, 3.5, 0.9)
            + golden(box(20, 54, 88, 66, 18), 4, 8) + glint(35, 66, 8, -25)
            + grown(disc(64, 80, 7) + path("M64 80L59 101H69Z"), edge_of(AMBER), 2))


def tick():
    shape = path("M12 70Q8 62 16 55Q24 48 32 55L50 74L96 20Q104 12 113 19Q122 27 115 37L61 107"
                 "Q52 117 42 107Z")
    return puffy(shape, GREEN, 4.5, 7) + glint(101, 27, 7, -50)


def clock():
    face = disc(64, 72, 37)
    marks = "".join(turned(disc(64, 42, 2.4), 30 * hour, 64, 72) for hour in range(0, 12, 3))
    return (golden(box(58, 12, 12, 14)) + golden(box(48, 6, 32, 12, 6))
            + turned(golden(box(56, 14, 16, 14, 4)), 44, 64, 72)
            + puffy(disc(64, 72, 49), BLUE, 4, 6) + grown(face, darker(BLUE, 0.45), 2)
            + flat(face, WHITE) + rim(face, BLUE, 5, 0.3) + flat(marks, darker(BLUE))
            + line(path("M64 50V72L79 82"), INK, 6) + flat(disc(64, 72, 5.5), RED))


def arrow(colour):
    """Points to the right."""
    shape = path("M20 44H60V24Q60 11 71 19L116 57Q123 64 116 71L71 109Q60 117 60 104V84H20"
                 "Q9 84 9 73V55Q9 44 20 44Z")
    return puffy(shape, colour, 4, 7) + gloss(box(17, 50, 58, 10, 5), 0.7)


def hand():
    """A glove that points up, its fingertip at (52, 8)."""
    shape = path("M41 19A11 11 0 0 1 63 19V47Q72 39 80 51Q90 45 96 57Q110 53 110 69V80"
                 "Q110 98 98 106H52Q38 98 20 72C12 59 28 51 41 70Z")
    return (grown(shape, INK, 4) + flat(shape, WHITE) + rim(shape, "#d9cdee", -9)
            + line(path("M63 47V62M80 51V65M96 57V68"), INK, 3)
            + puffy(box(46, 103, 58, 18, 8), BERRY, 4, 4))


def clipboard():
    rows = "".join(line(path(f"M38 {y}l6 6l10-12"), GREEN, 5.5)
                   + line(path(f"M64 {y}H89"), CARAMEL, 5.5) for y in (48, 70, 92))
    return (puffy(box(18, 16, 92, 105, 14), ORANGE, 4) + grown(box(29, 28, 70, 80, 5), WOOD, 1.5)
            + flat(box(29, 28, 70, 80, 5), CREAM) + rows + puffy(box(43, 7, 42, 21, 8), BLUE))


def stall():
    awning = "".join(
        puffy(path(f"M{22 + 16.8 * i} 14h16.8L{30.4 + 22.4 * i} 48a11.2 12 0 0 1-22.4 0Z"),
              WHITE if i % 2 else RED, 0, 4) for i in range(5))
    outline = path("M22 14H106L120 48" + "a11.2 12 0 0 1-22.4 0" * 5 + "Z")
    return (puffy(box(18, 44, 92, 74, 8), "#ffd98a", 4, shade=CARAMEL)
            + puffy(box(28, 70, 38, 30, 6), BLUE, 2.5) + glint(38, 78, 6)
            + puffy(box(76, 70, 24, 48, 6), WOOD, 2.5) + flat(disc(82, 96, 2.5), GOLD)
            + grown(outline, edge_of(RED), 4) + awning)


def wheel():
    colours = PIECES + (ORANGE, CREAM)
    x, y = around(64, 64, 46, 45)
    wedge = path(f"M64 64V18A46 46 0 0 1 {x} {y}Z")
    wedges = "".join(turned(flat(wedge, colour) + line(wedge, WHITE, 2), 45 * i, 64, 64)
                     for i, colour in enumerate(colours))
    bulbs = "".join(disc(*around(64, 64, 52.5, 45 * i), 3) for i in range(8))
    return (golden(disc(64, 64, 59)) + wedges + line(disc(64, 64, 46), edge_of(AMBER), 2.5)
            + flat(bulbs, WHITE) + golden(disc(64, 64, 11), 2.5, 3))


def crown():
    shape = path("M22 100L12 42L42 64L64 24L86 64L116 42L106 100Z")
    tips = disc(14, 40, 8) + disc(64, 22, 9) + disc(114, 40, 8)
    return (golden(shape, 4) + golden(tips, 3, 3) + golden(box(17, 94, 94, 19, 8), 4)
            + puffy(oval(64, 73, 10, 12), RED, 2.5, 4) + glint(61, 68, 3.5)
            + mirrored(puffy(disc(36, 80, 6), BLUE, 2, 3), SIZE))


def rays():
    beams = "".join(turned(path("M64 64L55 0H73Z"), 30 * i, 64, 64) for i in range(12))
    fade = halo(disc(64, 64, 63), WHITE, 0.25)
    return (f'<mask id="fade">{fade}</mask><g mask="url(#fade)">{flat(beams, "#ffe36e")}</g>'
            + halo(disc(64, 64, 44), "#fff6c0", 0.15))


def draw(body, size=SIZE):
    """A prop as a square picture of `size` pixels."""
    return drawing.svg(SIZE, SIZE, body, size / SIZE)


COIN_PILES = (coin(), coins_few(), coins_pile(), coins_bag(), coins_chest())
HEART_PILES = (
    heart(),
    _hearts((84, 52, 0.62, 14), (48, 74, 0.7, -12)),
    _hearts((36, 46, 0.52, -18), (92, 46, 0.52, 18), (64, 80, 0.7, 0)),
)
GIFTS = {"pink": gift(BERRY, YELLOW), "blue": gift(BLUE, BERRY), "purple": gift(PURPLE, YELLOW),
         "green": gift(GREEN, RED)}


def pictures():
    """{name: image} of every prop."""
    small = {
        "star": gold_star(), "star_empty": empty_star(), "coin": coin(), "heart": heart(),
        "lock": lock(), "tick": tick(), "clock": clock(), "arrow": arrow(ORANGE), "hand": hand(),
        "clipboard": clipboard(), "stall": stall(), "wheel": wheel(), "crown": crown(),
        "glow": halo(disc(64, 64, 63), WHITE), "twinkle": twinkle(64, 64, 60),
    }
    large = {
        "star_big": gold_star(), "star_big_empty": empty_star(), "heart_big": heart(),
        "coins_few": coins_few(), "coins_pile": coins_pile(), "coins_bag": coins_bag(),
        "coins_chest": coins_chest(), "hearts_two": HEART_PILES[1], "hearts_three": HEART_PILES[2],
        "seal": seal(),
        **{f"gift_{name}": body for name, body in GIFTS.items()},
    }
    return {**{name: draw(body) for name, body in small.items()},
            **{name: draw(body, 208) for name, body in large.items()}, "rays": draw(rays(), 320)}
