"""The third land: a pink valley of lollipops with a castle and a fair."""

from art.ui.paint import around, disc, flat, glint, line, moved, oval, path
from art.world import buildings, plants
from art.world.land import Colours, Land, Place, Terrace
from art.world.paint import (
    bead, cord, doorway, drips, figure, footing, patterned, soft, sprinkles, sticker, striped_cord,
    window,
)
from kit.palette import (
    BERRY, BLUE, GOLD, GREEN, ORANGE, PIECES, PINK, PURPLE, RED, WHITE, YELLOW, darker, lighter,
)

MINT = "#7fe6c4"
LILAC = "#d9b0fa"


def cupcake_house(case, cream):
    pleats = line("".join(path(f"M{x} 6L{x * 1.3} -70") for x in range(-40, 41, 16)),
                  darker(case, 0.2), 3, 0.5)
    swirls = (path(f"M-64-68C-72-106 72-106 64-68{drips(-64, 64, -68, 9)}Z"),
              path("M-46-96C-52-130 52-130 46-96Q0-82-46-96Z"),
              path("M-27-119Q-26-140 2-146Q28-138 27-119Q0-109-27-119Z"))
    return (footing(124) + patterned(path("M-58-68L-45-2Q0 9 45-2L58-68Z"), case, pleats)
            + "".join(soft(swirl, cream, 7) for swirl in swirls) + bead(2, -152, 11, RED)
            + sprinkles((-44, -78), (-16, -75), (14, -77), (42, -80), (-24, -103), (4, -100),
                        (28, -105), (-6, -126))
            + doorway(0, 4, 24, 40, BERRY) + window(-32, -36, 7) + window(32, -36, 7))


def wheel_stand():
    return (footing(120) + striped_cord("M-42-4L0-112L42-4", PURPLE, 9)
            + soft(path("M-58 4Q-58-12-44-12H44Q58-12 58 4Z"), GOLD, 4))


def big_wheel():
    turns = range(0, 360, 45)
    spokes = "".join("M0 0L{} {}".format(*around(0, 0, 72, turn)) for turn in turns)
    sweets = "".join(bead(*around(0, 0, 74, turn), 14, (*PIECES, ORANGE, MINT)[index])
                     for index, turn in enumerate(turns))
    return (cord(spokes, WHITE, 3) + cord("M-40 0A40 40 0 1 0-40-0.1", YELLOW, 3)
            + striped_cord("M-74 0A74 74 0 1 0-74-0.1", BERRY, 8) + sweets + bead(0, 0, 14, GOLD))


def rainbow():
    def bow(radius):
        return path(f"M{-radius} -10A{radius} {radius} 0 0 1 {radius} -10")

    puff = moved(buildings.cloud(shadow=0), scale=0.36)
    return (line(bow(72), darker(BERRY, 0.4), 49)
            + "".join(line(bow(90 - 9 * index), lighter(colour, 0.2), 9.5)
                      for index, colour in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE)))
            + moved(puff, -72, -6) + moved(puff, 72, -6))


def peppermint(colour):
    blades = "".join(moved(path("M0 0Q12-8 6-24L18-18Q16-2 0 0Z"), turn=turn)
                     for turn in range(0, 360, 60))
    return footing(36) + moved(patterned(disc(0, 0, 18), WHITE, flat(blades, colour), 4)
                               + glint(-7, -9, 4), y=-16)


def macarons():
    def one(x, y, colour):
        return (soft(oval(x, y - 5, 21, 8), colour, 3) + soft(oval(x, y - 10, 19, 6), WHITE, 2)
                + soft(path(f"M{x - 21} {y - 13}c0-15 42-15 42 0q-21 7-42 0Z"), colour, 3))

    return footing(50) + one(0, 0, MINT) + one(3, -18, YELLOW)


LAND = Land(
    name="candy",
    height=1900,
    colours=Colours(floor="#ffcbe6", water="#8fe3f0", road="#fffaf4", kerb="#b56ae6",
                    strata=("#ffe2a8", "#f0568f", "#fff6e6", "#ffd690"),
                    specks=(WHITE, YELLOW, "#7fd0ff", "#c78cf5")),
    route=((325, 120), (398, 185), (418, 240), (398, 295), (242, 335), (222, 395), (242, 455),
           (398, 490), (418, 550), (398, 610), (242, 655), (222, 720), (242, 785), (398, 820),
           (418, 880), (398, 940), (242, 985), (222, 1040), (242, 1095), (398, 1135), (418, 1195),
           (398, 1255), (242, 1295), (222, 1360), (242, 1425), (398, 1465), (418, 1520),
           (398, 1575), (242, 1610), (222, 1660), (242, 1710), (320, 1740)),
    terraces=(
        Terrace(((475, 640), (500, 565), (560, 545), (690, 570), (690, 790), (560, 800),
                 (485, 740)), LILAC, 40),
        Terrace(((-50, 1470), (70, 1430), (160, 1460), (172, 1600), (120, 1700), (-50, 1710)),
                "#b5f0d8", 36),
        Terrace(((-50, 170), (80, 140), (165, 180), (175, 280), (110, 330), (-50, 340)), LILAC, 34),
    ),
    ponds=(((440, 1680), (520, 1630), (660, 1620), (690, 1740), (560, 1780), (460, 1750)),),
    rivers=(((-40, 860), (90, 880), (200, 910), (300, 885), (430, 890), (560, 930), (690, 900)),),
    props={
        "castle": buildings.castle("#fff0f6", BERRY, PURPLE), "rainbow": rainbow(),
        "cupcake": cupcake_house("#7fd0ff", "#fff0f6"), "muffin": cupcake_house(YELLOW, PINK),
        "stand": wheel_stand(), "wheel": big_wheel(), "balloon": buildings.balloon(PURPLE),
        "sign": buildings.signboard("Candy", "Valley", PURPLE, "🍬"),
        "red_lolly": plants.lollipop(BERRY), "blue_lolly": plants.lollipop(BLUE),
        "gold_lolly": plants.lollipop(ORANGE, "#fff2a0"),
        "floss": plants.tree("#c99af7", trunk="#fff0f6"),
        "mint_floss": plants.tree(MINT, trunk="#fff0f6"),
        "gumdrops": plants.gumdrops(PURPLE, YELLOW, GREEN),
        "jellies": plants.gumdrops(BLUE, RED, ORANGE),
        "peppermint": peppermint(RED), "macarons": macarons(), "sweet": figure("🍬", 36),
        "doughnut": figure("🍩", 62), "pony": figure("🎠", 72), "swan": sticker("🦢", 0, -20, 56),
    },
    places=(
        Place("sign", 205, 36), Place("cupcake", 90, 215), Place("doughnut", 525, 330),
        Place("castle", 580, 600, 1.05), Place("stand", 565, 1010),
        Place("wheel", 565, 1010, motion="spin", lift=112), Place("pony", 95, 1150),
        Place("muffin", 80, 1540), Place("rainbow", 550, 1400, 0.9),
        Place("swan", 555, 1690, motion="swim"), Place("balloon", 90, 930, 0.9, "bob", lift=40),
    ),
    woods=("red_lolly", "floss", "blue_lolly", "mint_floss", "gold_lolly"),
    undergrowth=("gumdrops", "peppermint", "jellies", "macarons", "sweet"),
)
