"""The fourth land: a caramel canyon under a pudding that spills chocolate."""

from art.ui.paint import box, disc, flat, glint, line, moved, oval, path
from art.world import buildings, plants
from art.world.land import Colours, Field, Land, Place, Terrace
from art.world.paint import (
    CHOCOLATE, WAFFLE, arch, bead, cord, doorway, drips, figure, footing, lattice, patterned, soft,
    sticker, window,
)
from kit.palette import CREAM, ORANGE, PINK, RED, WHITE, darker, lighter

MILK = "#a3603a"


def pudding():
    body = path("M-108-6Q-92-70-66-138H66Q92-70 108-6Q0 22-108-6Z")
    flutes = line(path("M-44-130L-66 4M44-130L66 4M0-130V10"), "#eaa83c", 5, 0.5)
    sauce = path(f"M-74-118Q-74-156 0-156Q74-156 74-118{drips(-74, 74, -118, 24)}Z")
    cream = path("M-32-146Q-40-168-16-172Q-12-188 2-190Q16-186 18-172Q40-168 32-146Q0-136-32-146Z")
    return (footing(230) + patterned(body, "#ffd765", flutes, 12)
            + soft(sauce, CHOCOLATE, 5) + glint(-46, -138, 11, -15)
            + soft(cream, WHITE, 6, "#f0d8b8") + bead(2, -198, 12, RED))


def falls():
    """Chocolate that pours out of the pudding, over the cliff and into the lake."""
    sheet = path("M-25-128Q0-146 25-128Q38-104 38-70V0H-38V-70Q-38-104-25-128Z")
    streaks = path("M-26-96V-30M-10-78V-14M8-100V-44M25-82V-20")
    foam = "".join(disc(x, y, radius) for x, y, radius in (
        (-42, 0, 10), (-24, 2, 14), (0, 4, 15), (24, 2, 14), (42, 0, 10)))
    mouth = soft(arch(0, -112, 78, 62), CREAM, 3) + flat(arch(0, -112, 62, 54),
                                                         darker(CHOCOLATE, 0.5))
    return (mouth + patterned(sheet, darker(MILK, 0.15), line(streaks, lighter(MILK, 0.3), 4, 0.8),
                              3)
            + soft(foam, "#fff0d8", 5, "#e0b080"))


def layer_cake():
    def tier(y, half, height, icing):
        wall = path(f"M{-half} {y - height}V{y - 5}Q0 {y + 12} {half} {y - 5}V{y - height}Z")
        top = y - height
        cover = path(f"M{-half - 3} {top + 5}C{-half} {top - 18} {half} {top - 18} "
                     f"{half + 3} {top + 5}{drips(-half - 3, half + 3, top + 5, 9)}Z")
        filling = line(path(f"M{-half} {y - 18}Q0 {y - 2} {half} {y - 18}"), CREAM, 5)
        return patterned(wall, CHOCOLATE, filling) + soft(cover, icing, 4)

    return (footing(160) + tier(0, 72, 62, CREAM) + tier(-62, 52, 46, PINK)
            + tier(-108, 32, 36, CREAM)
            + doorway(0, 4, 24, 36, RED) + window(-44, -26, 8) + window(44, -26, 8)
            + window(0, -76, 7) + sticker("🍓", 0, -164, 36))


def fountain():
    def bowl(y, half, fall):
        return soft(path(f"M{-half} {y}C{-half} {y - 16} {half} {y - 16} {half} {y}"
                         f"{drips(-half, half, y + fall, 9)}Z"), MILK, 4) + glint(-half / 2, y - 4,
                                                                                  6, -8)

    return (footing(120) + soft(path("M-58-18Q-54 8 0 8Q54 8 58-18Z"), CREAM)
            + soft(oval(0, -18, 58, 17), CREAM, 3) + flat(oval(0, -18, 50, 12), CHOCOLATE)
            + cord("M0-20V-96", CREAM, 12) + bowl(-56, 38, 8) + bowl(-88, 23, 6)
            + bead(0, -106, 8, RED))


def wafer_rolls():
    def roll(x, y, height):
        stripes = "".join(path(f"M{x - 12} {y - rise}l24-12") for rise in range(0, height, 16))
        return (patterned(box(x - 10, y - height, 20, height, 6), "#ffdf9c",
                          line(stripes, MILK, 5), 3)
                + soft(oval(x, y - height + 2, 10, 5), "#ffdf9c", 1)
                + flat(oval(x, y - height + 2, 6, 2.6), CHOCOLATE))

    return footing(66) + roll(0, -6, 98) + roll(-20, 0, 68) + roll(19, 3, 48)


def slab():
    squares = "".join(soft(box(x, y, 16, 15, 3), MILK, 3) for x in (-19, 3) for y in (-72, -52))
    wrapper = soft(path("M-27 2V-30L-12-36L0-28L14-37L27-30V2Z"), "#e9eef6", 2) + soft(
        box(-27, -24, 54, 27, 3), RED, 4) + flat(oval(0, -11, 14, 6), CREAM)
    return footing(60) + moved(soft(box(-24, -77, 48, 74, 5), CHOCOLATE) + squares + wrapper,
                               turn=7)


def truffles():
    drizzle = line(path("M-13-20L-6-6M-4-26L5-5M6-25L12-11"), CREAM, 2.2)
    return (footing(56) + moved(patterned(disc(0, -14, 15), CHOCOLATE, drizzle), -11, -2)
            + moved(patterned(disc(0, -14, 15), CREAM, drizzle.replace(CREAM, MILK)), 15, 4, 0.8))


def waffles():
    return (footing(66) + lattice(box(-30, -18, 60, 20, 5), step=10)
            + lattice(box(-22, -35, 48, 18, 5), lighter(WAFFLE, 0.15), 10)
            + soft(path(f"M-14-34Q2-46 18-34{drips(-14, 18, -34, 8)}Z"), darker(MILK, 0.1), 3))


LAND = Land(
    name="chocolate",
    height=1900,
    colours=Colours(floor="#f5bd84", water="#96552f", road="#fff3d8", kerb="#8f5230",
                    strata=("#6e3a22", "#fff0d4", "#8f5230", "#6e3a22"),
                    specks=(CREAM, CHOCOLATE, "#c9803f")),
    route=((315, 120), (242, 195), (222, 250), (242, 305), (398, 350), (418, 410), (398, 470),
           (242, 510), (222, 575), (242, 640), (398, 680), (418, 740), (398, 800), (242, 840),
           (222, 895), (242, 950), (398, 1000), (418, 1060), (398, 1120), (242, 1165), (222, 1230),
           (242, 1295), (398, 1335), (418, 1395), (398, 1455), (242, 1495), (222, 1550),
           (242, 1605), (330, 1700)),
    terraces=(
        Terrace(((-50, 850), (50, 800), (150, 805), (178, 900), (172, 1050), (120, 1120),
                 (-50, 1110)), "#ffe6b8", 48),
        Terrace(((470, 210), (500, 150), (580, 140), (690, 170), (690, 340), (560, 345),
                 (480, 305)), "#ffc9d8", 38),
        Terrace(((-50, 1640), (60, 1600), (165, 1630), (170, 1730), (80, 1775), (-50, 1770)),
                "#ffeccb", 36),
    ),
    fields=(Field(((480, 1360), (570, 1310), (680, 1330), (680, 1500), (560, 1500), (490, 1450)),
                  "#b9744a"),),
    ponds=(((20, 660), (70, 590), (150, 580), (185, 650), (160, 738), (60, 742)),),
    rivers=(((170, 660), (320, 610), (420, 580), (520, 555), (690, 590)),),
    props={
        "pudding": pudding(), "falls": falls(),
        "cake": layer_cake(), "fountain": fountain(), "rolls": wafer_rolls(),
        "lodge": buildings.cottage("#ffe2b0", MILK), "slab": slab(), "truffles": truffles(),
        "sign": buildings.signboard("Cocoa", "Canyon", RED, "🍫"), "waffles": waffles(),
        "maple": plants.tree("#ff9a2a", trunk=CHOCOLATE),
        "cherry": plants.tree("#f2594c", trunk=CHOCOLATE),
        "ice_cream": plants.cone_tree(MILK, CREAM), "bush": plants.bush("#ffb62e"),
        "toadstools": plants.toadstools(ORANGE), "cookie": figure("🍪", 40),
        "pretzel": figure("🥨", 48), "honey": figure("🍯", 52), "squirrel": figure("🐿", 46),
        "marshmallow": line(oval(0, 0, 24, 8), lighter(MILK), 2.5)
        + soft(box(-14, -20, 28, 23, 8), WHITE, 5, "#f0c8d0"),
    },
    places=(
        Place("sign", 130, 50), Place("cake", 575, 215), Place("squirrel", 120, 300),
        Place("pudding", 95, 835), Place("falls", 98, 715),
        Place("marshmallow", 60, 650, motion="bob"),
        Place("marshmallow", 140, 690, motion="swim"), Place("fountain", 95, 1350),
        Place("honey", 545, 1100), Place("pretzel", 545, 1350), Place("pretzel", 610, 1345),
        Place("pretzel", 530, 1420), Place("pretzel", 595, 1425),
        Place("lodge", 100, 1640, 0.9), Place("slab", 560, 790, 1.2),
    ),
    woods=("maple", "rolls", "ice_cream", "cherry", "slab", "maple"),
    undergrowth=("truffles", "bush", "waffles", "cookie", "toadstools"),
)
