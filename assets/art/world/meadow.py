"""The first land: orchards, berry fields and a mill."""

from art.ui.paint import box, disc, flat, glint, line, mirrored, moved, oval, path
from art.world import buildings, plants
from art.world.land import Colours, Field, Land, Place, Terrace
from art.world.paint import (
    LEAF, WOOD, bead, cord, doorway, figure, footing, patterned, soft, sticker, window,
)
from kit.palette import BERRY, BLUE, CREAM, GOLD, PINK, RED, WHITE, YELLOW, darker


def mill():
    body = path("M-44-2L-28-112H28L44-2Q0 10-44-2Z")
    bands = line(path("M-50-40Q0-28 50-40M-50-78Q0-66 50-78"), "#f3cf9a", 9)
    return (footing(110) + patterned(body, CREAM, bands, 8) + doorway(0, 4, 24, 38)
            + window(0, -62, 8) + soft(path("M-36-108C-36-160 36-160 36-108Q0-98-36-108Z"), RED))


def sails():
    cloth = patterned(box(2, -78, 24, 58, 4), WHITE,
                      line(path("M0-66H30M0-49H30M0-32H30"), BERRY, 7, 0.85), 3)
    arm = cloth + cord("M0 0V-80", WOOD, 4)
    return "".join(moved(arm, turn=turn) for turn in range(45, 405, 90)) + bead(0, 0, 9, GOLD)


def berry_house():
    berry = path("M0-142C52-142 82-100 74-52C68-14 46 4 0 4"
                 "C-46 4-68-14-74-52C-82-100-52-142 0-142Z")
    seeds = "".join(oval(x + (y // 22 % 2) * 13, y, 2.4, 4) for x in range(-78, 78, 26)
                    for y in range(-120, 0, 22))
    leaf = path("M0 0Q30-16 58 14Q24 24 0 0Z")
    half = "".join(moved(soft(leaf, LEAF, 4), scale=scale, turn=turn)
                   for turn, scale in ((-8, 1.05), (38, 0.75)))
    crown = cord("M0 0Q-2-20 12-28", LEAF, 8) + mirrored(half, 0)
    return (footing(150) + patterned(berry, RED, flat(seeds, "#ffe9a0"), 14) + moved(crown, y=-138)
            + glint(-48, -96, 12, -60) + doorway(0, 4, 32, 50) + window(-42, -54, 11)
            + window(42, -54, 11) + window(0, -84, 10))


def hive():
    coils = "".join(soft(box(-half, y, 2 * half, 15, 7.5), GOLD, 4)
                    for y, half in ((-14, 23), (-25, 24), (-36, 20), (-46, 12)))
    return footing(50) + coils + flat(oval(0, -8, 6, 7), darker(WOOD, 0.6))


def butterfly(colour):
    wing = soft(oval(6, 6, 6, 5, 30) + oval(9, -5, 9, 7, -35), colour, 2) + flat(disc(11, -6, 2.6),
                                                                                 WHITE)
    return moved(mirrored(wing, 0) + cord("M0-6V7", GOLD, 2), turn=15)


def seedling():
    leaves = oval(-10, -6, 11, 6, 25) + oval(10, -6, 11, 6, -25) + oval(0, -13, 6, 11)
    return soft(leaves, LEAF, 3) + sticker("🍓", 0, -8, 22, 8)


def _rows(prop, x, y, across, up):
    return [Place(prop, x + 42 * column + 10 * row, y + 36 * row)
            for row in range(up) for column in range(across)]


LAND = Land(
    name="meadow",
    height=2000,
    colours=Colours(floor="#9bdf5c", water="#56c8f5", road="#ffeab4", kerb="#d9a45c",
                    strata=("#c98a4b", "#b0713c", "#c98a4b"), specks=(WHITE, YELLOW, "#ffc4e0")),
    route=((300, -400), (320, -60), (330, 100), (398, 190), (418, 250), (398, 310), (242, 350),
           (222, 410), (242, 470), (398, 515), (418, 570), (398, 625), (242, 675), (222, 740),
           (242, 805), (398, 840), (418, 900), (398, 960), (242, 1005), (222, 1060), (242, 1115),
           (398, 1155), (418, 1220), (398, 1285), (242, 1330), (222, 1390), (242, 1450),
           (398, 1490), (418, 1545), (398, 1600), (242, 1645), (222, 1700), (242, 1755),
           (330, 1830)),
    terraces=(
        Terrace(((475, 730), (500, 650), (560, 620), (690, 650), (690, 850), (560, 850),
                 (485, 815)), "#b4ec6c"),
        Terrace(((-50, 1720), (60, 1690), (160, 1720), (172, 1830), (100, 1890), (-50, 1880)),
                "#b4ec6c"),
        Terrace(((470, 130), (540, 70), (690, 70), (690, 260), (560, 240)), "#b4ec6c"),
    ),
    fields=(
        Field(((60, 130), (140, 108), (228, 124), (250, 190), (220, 240), (90, 236)), "#b57a46"),
        Field(((480, 1400), (560, 1380), (670, 1390), (680, 1510), (570, 1520), (500, 1490)),
              "#d8ec78"),
    ),
    ponds=(((20, 1050), (80, 995), (160, 1005), (185, 1080), (160, 1160), (60, 1170)),),
    rivers=(((-40, 1150), (120, 1090), (300, 1080), (420, 1100), (520, 1090), (680, 1130)),),
    props={
        "cottage": buildings.cottage(CREAM, BERRY), "mill": mill(), "sails": sails(),
        "berry_house": berry_house(), "hive": hive(), "fence": buildings.fence(),
        "sign": buildings.signboard("Berry", "Meadow", BERRY, "🍓"),
        "apple_tree": plants.tree(LEAF, "🍎"), "orange_tree": plants.tree("#3fb04a", "🍊"),
        "blossom": plants.tree("#ffa6d2", "🍒"), "poplar": plants.poplar("#38ab52"),
        "bush": plants.bush("#4cb840"), "berry_bush": plants.bush(LEAF, "🍓"),
        "daisies": plants.flowers(WHITE), "pinks": plants.flowers(PINK),
        "toadstools": plants.toadstools(RED), "strawberry": seedling(),
        "sunflower": figure("🌻", 46),
        "duck": sticker("🦆", 0, -16, 46), "lily": soft(oval(0, 0, 17, 8), LEAF, 3)
        + sticker("🌸", 2, -6, 18), "rabbit": figure("🐇", 42), "sheep": figure("🐑", 54),
        "bee": sticker("🐝", 0, 0, 24), "butterfly": butterfly(BLUE),
    },
    places=(
        Place("sign", 535, 140), Place("cottage", 95, 330, 1.05), Place("fence", 115, 250),
        Place("rabbit", 150, 440), *_rows("strawberry", 88, 140, 4, 3),
        Place("mill", 560, 340), Place("sails", 560, 340, motion="spin", lift=122),
        Place("sheep", 575, 720), Place("sheep", 95, 640, 0.9), Place("fence", 560, 880),
        Place("duck", 105, 1085, motion="swim"), Place("lily", 60, 1050), Place("lily", 150, 1125),
        Place("berry_house", 95, 1380), *_rows("sunflower", 515, 1410, 3, 3),
        Place("hive", 100, 1760), Place("bee", 100, 1760, motion="flit", lift=70),
        Place("butterfly", 520, 800, motion="flit", lift=60),
        Place("butterfly", 90, 1260, motion="flit", lift=50),
    ),
    woods=("apple_tree", "poplar", "orange_tree", "blossom", "apple_tree"),
    undergrowth=("bush", "daisies", "berry_bush", "pinks", "toadstools", "daisies"),
)
