"""The second land: sandy islands in a warm sea."""

from art.ui.paint import around, box, disc, flat, line, moved, oval, path, star
from art.world import buildings, plants
from art.world.land import Colours, Land, Place, Terrace
from art.world.paint import (
    WOOD, arch, bead, cord, doorway, figure, footing, lattice, patterned, pennant, soft, sticker,
    window,
)
from kit.palette import BERRY, BLUE, CREAM, GOLD, ORANGE, RED, WHITE, YELLOW, darker

SAND = "#ffe9a6"
DUNE = "#ffdc82"


def lighthouse():
    shaft = path("M-36-2L-22-140H22L36-2Q0 10-36-2Z")
    bands = line(path("M-50-12L50-34M-50-62L50-84M-50-112L50-134"), RED, 24)
    return (footing(96) + patterned(shaft, WHITE, bands + flat(box(12, -150, 40, 160), BERRY, 0.14))
            + doorway(0, 4, 20, 32, BLUE) + window(0, -92, 7)
            + soft(box(-17, -174, 34, 32, 3), "#fff07a", 4)
            + line(path("M-6-172V-146M6-172V-146"), darker(GOLD), 2)
            + soft(box(-31, -148, 62, 12, 6), BLUE, 4)
            + soft(path("M-25-172Q-18-196 0-198Q18-196 25-172Z"), RED, 4) + bead(0, -201, 5, GOLD))


def pineapple_hut():
    return (footing(120) + moved(plants.fronds("#3fc24e"), y=-116, scale=1.45)
            + lattice(path("M-40 0C-74-30-62-128 0-128C62-128 74-30 40 0Q0 8-40 0Z"), "#ffc02e", 24)
            + doorway(0, 4, 28, 44, "#2fb8c8") + window(-26, -74, 10) + window(28, -62, 8))


def parasol(colour):
    canopy = path("M-46-56C-40-96 40-96 46-56q-11 9-23 0q-11 9-23 0q-11 9-23 0q-11 9-23 0Z")
    gores = flat(path("M0-88Q-22-78-23-50H0ZM0-88Q22-78 23-50H50V-90Z"), WHITE, 0.92)
    towel = patterned(path("M-6-8H44L54 12H0Z"), BLUE, line(path("M8-9l7 24M28-9l8 24"), WHITE, 6),
                      2)
    return footing(70) + towel + moved(cord("M0 0V-70", CREAM, 3) + patterned(canopy, colour, gores)
                                       + bead(0, -88, 4, GOLD), -14, turn=9)


def sandcastle():
    def turret(x, y, height):
        teeth = "".join(box(x + step, y - height - 8, 7, 12, 2) for step in (-15, -3.5, 8))
        return soft(teeth + box(x - 15, y - height, 30, height, 3), "#f7c565", 5)

    return (footing(104) + pennant(0, -70, RED) + turret(0, -10, 56)
            + soft(box(-34, -32, 68, 32, 3), "#f7c565") + turret(-36, 2, 40) + turret(36, 2, 40)
            + flat(arch(0, 0, 18, 22) + arch(0, -42, 8, 13), "#a8682e"))


def scallop(colour):
    fan = path("M0 0L-17-14Q-20-24-10-25Q-6-33 0-29Q6-33 10-25Q20-24 17-14Z")
    ribs = line(path("M0 0L-10-25M0 0V-29M0 0L10-25"), darker(colour, 0.25), 1.5)
    return footing(30) + soft(box(-7, -5, 14, 6, 2), colour, 2) + patterned(fan, colour, ribs, 3)


def starfish():
    dots = "".join(disc(*around(0, -12, 7, turn), 1.4) for turn in range(0, 360, 72))
    return moved(soft(star(0, -12, 19, 0.45), "#ff8a5c", 3) + flat(dots, CREAM), turn=14)


def _wake(width):
    return line(oval(0, 0, width / 2, width / 8), WHITE, 3, 0.7)


def melon_boat():
    hull = path("M-48-24H48C42 12-42 12-48-24Z")
    flesh = flat(path("M-42-26H42C34 2-34 2-42-26Z"), CREAM) + flat(
        path("M-38-26H38C30-3-30-3-38-26Z"), "#ff5a6e")
    pips = flat("".join(oval(x, -17, 1.6, 2.8) for x in (-20, -7, 7, 20)), darker(WOOD, 0.8))
    return (_wake(96) + pennant(0, -88, RED) + cord("M0-24V-92", WOOD, 3)
            + soft(path("M5-90Q40-64 42-32H5Z"), WHITE, 4)
            + soft(path("M-5-78L-34-32H-5Z"), YELLOW, 4)
            + patterned(hull, "#3fb04a", flesh + pips))


def floating(character, size):
    return _wake(size * 1.1) + sticker(character, 0, -size * 0.3, size)


def citrus_raft(colour):
    spokes = path("M-22 0H22M-12-9L12 9M12-9L-12 9")
    return (moved(_wake(70), y=4) + soft(oval(0, 3, 28, 13), colour, 3)
            + flat(oval(0, 0, 26, 11.5), CREAM) + flat(oval(0, 0, 22, 9), colour)
            + line(spokes, CREAM, 1.8))


LAND = Land(
    name="beach",
    height=1900,
    is_sea=True,
    colours=Colours(floor="#3fcbe6", water="#3fcbe6", road="#fffaf0", kerb="#f0a04a",
                    strata=("#eebb66", "#dfa552"), specks=(WHITE, "#f2b65a", "#ffb0a0")),
    route=((315, 130), (242, 190), (222, 250), (242, 310), (398, 355), (418, 420), (398, 485),
           (242, 525), (222, 585), (242, 645), (398, 695), (418, 750), (398, 805), (242, 845),
           (222, 905), (242, 965), (398, 1005), (418, 1070), (398, 1135), (242, 1180), (222, 1240),
           (242, 1300), (398, 1345), (418, 1400), (398, 1455), (242, 1500), (222, 1560),
           (242, 1620), (320, 1700)),
    terraces=(
        Terrace(((-50, 150), (120, 100), (300, 80), (450, 120), (470, 250), (380, 350), (290, 420),
                 (250, 550), (110, 600), (-50, 560)), SAND, 16),
        Terrace(((430, 500), (540, 420), (690, 420), (700, 1010), (560, 1040), (420, 980),
                 (310, 900), (300, 760), (400, 660)), SAND, 16),
        Terrace(((-50, 890), (90, 850), (200, 880), (240, 1000), (310, 1110), (300, 1270),
                 (230, 1400), (90, 1430), (-50, 1380)), SAND, 16),
        Terrace(((440, 1230), (560, 1170), (690, 1200), (700, 1900), (300, 1930), (-60, 1900),
                 (-50, 1600), (110, 1530), (280, 1480), (410, 1390)), SAND, 16),
        Terrace(((440, 1620), (520, 1565), (690, 1580), (690, 1740), (520, 1740)), "#9fe06a", 24),
        Terrace(((-40, 1240), (60, 1215), (170, 1260), (160, 1350), (-40, 1350)), "#9fe06a", 22),
    ),
    props={
        "lighthouse": lighthouse(), "hut": pineapple_hut(), "sandcastle": sandcastle(),
        "parasol": parasol(BERRY), "sunshade": parasol(ORANGE), "boat": melon_boat(),
        "sign": buildings.signboard("Lemon", "Lagoon", ORANGE, "🍋"),
        "palm": plants.palm(18), "bent_palm": plants.palm(-26),
        "lemon_tree": plants.tree("#4cc04a", "🍋"), "fronds": plants.fronds("#4fcb62"),
        "rocks": buildings.boulders("#d9b9a6"), "shell": scallop("#ffb4c8"),
        "starfish": starfish(), "crab": figure("🦀", 38),
        "hibiscus": plants.bush("#3fb95a", "🌺"), "coconut": figure("🥥", 32),
        "drink": figure("🍹", 58), "melon": figure("🍉", 50), "turtle": floating("🐢", 46),
        "whale": floating("🐳", 84), "dolphin": floating("🐬", 58),
        "lemon_raft": citrus_raft(YELLOW), "orange_raft": citrus_raft(ORANGE),
    },
    places=(
        Place("sign", 112, 215, 0.9), Place("sandcastle", 95, 470), Place("parasol", 150, 370),
        Place("boat", 560, 260, motion="bob"), Place("whale", 105, 700, motion="bob"),
        Place("crab", 490, 300, motion="swim"), Place("sunshade", 560, 560),
        Place("drink", 590, 720),
        Place("hut", 565, 870), Place("turtle", 490, 1120, motion="swim"),
        Place("melon", 120, 1010), Place("lighthouse", 95, 1265),
        Place("dolphin", 105, 1480, motion="bob"), Place("boat", 560, 1075, 0.85, motion="bob"),
        Place("hut", 545, 1610, 0.9), Place("parasol", 560, 1330),
        Place("sandcastle", 85, 1660, 0.85),
    ),
    woods=("palm", "bent_palm", "lemon_tree", "palm"),
    undergrowth=("fronds", "shell", "hibiscus", "starfish", "rocks", "coconut"),
    flotsam=("lemon_raft", "orange_raft"),
)
