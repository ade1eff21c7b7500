"""The fifth land: snow, firs and the ice palace where the road ends."""

from art.ui.paint import box, clipped, disc, flat, halo, line, moved, path, twinkle
from art.world import buildings, plants
from art.world.land import Colours, Land, Place, Terrace
from art.world.paint import (
    SNOW, SNOW_SHADE, arch, cord, drips, faint, figure, footing, snowy, soft, sticker,
)
from kit.palette import BLUE, GOLD, PINK, RED, WHITE, darker, lighter

ICE = "#9fdcfa"


def igloo():
    dome = path("M-60-2C-62-88 62-88 60-2Q0 12-60-2Z")
    joints = path("M-60-22Q0-8 60-22M-50-46Q0-34 50-46M-36-18V4M-20-40V-16M14-40V-16M40-42V-20"
                  "M-2-66V-42")
    return (footing(130) + snowy(dome, 9) + clipped(line(joints, SNOW_SHADE, 2.2), dome)
            + snowy(arch(14, 10, 48, 44), 4) + flat(arch(14, 10, 28, 32), "#ffcf5e"))


def crystals():
    shard = (soft(path("M-8 0L-11-34L0-50L11-34L8 0Z"), ICE, 3)
             + flat(path("M0-48L-9-34L-6-2H0Z"), WHITE, 0.55))
    return (footing(50) + moved(shard, -11, 0, 0.7, -24) + moved(shard, 12, 0, 0.78, 22) + shard
            + twinkle(9, -40, 7))


def peak(colour):
    """A mountain of ice cream."""
    slope = path("M-130 0Q-70-70-28-158Q0-196 28-158Q70-70 130 0Q0 16-130 0Z")
    cap = path(f"M-58-104Q-42-130-28-158Q0-196 28-158Q42-130 58-104{drips(-58, 58, -104, 16)}Z")
    side = flat(path("M10-190Q50-80 40 20H140V-190Z"), darker(colour), 0.22)
    return soft(slope, colour, 4) + clipped(side, slope) + snowy(cap)


def lantern():
    return (footing(26) + cord("M0-2V-52", "#4a5aa0", 4)
            + faint(halo(disc(0, -62, 28), "#ffe27a", 0.2), 0.7)
            + soft(box(-8, -72, 16, 20, 4), "#ffdf5e", 3) + snowy(path("M-13-71Q0-90 13-71Z"), 2))


LAND = Land(
    name="winter",
    height=2480,
    colours=Colours(floor="#dcedff", water=ICE, road="#ffffff", kerb="#4f9ff0",
                    strata=("#9fdcfa", "#d8f3ff", "#7cbcf0", "#94d0f6"),
                    specks=(WHITE, "#b4d4f6", WHITE)),
    # The road winds in wide, round bends, and in one narrower one where the snowmen stand.
    route=((280, 110), (232, 165), (184, 225), (184, 290), (236, 350), (398, 440), (418, 500),
           (398, 560), (242, 600), (222, 660), (242, 720), (398, 770), (418, 830), (398, 890),
           (242, 940), (222, 990), (305, 1045), (335, 1090), (305, 1135), (245, 1160), (222, 1205),
           (245, 1250), (398, 1290), (418, 1335), (398, 1380), (242, 1415), (222, 1460), (242, 1505),
           (398, 1545), (418, 1590), (398, 1635), (330, 1760), (330, 1960)),
    terraces=(
        Terrace(((-50, 1130), (60, 1095), (170, 1140), (200, 1260), (120, 1360), (-50, 1370)),
                SNOW),
        Terrace(((450, 1650), (530, 1595), (690, 1600), (690, 1790), (520, 1780)), SNOW),
        Terrace(((510, 150), (580, 110), (690, 120), (690, 340), (560, 320)), SNOW),
    ),
    ponds=(((445, 870), (490, 805), (560, 790), (680, 850), (610, 935), (470, 940)),),
    props={
        "palace": buildings.castle("#e2f5ff", BLUE, "#9a8cf5"), "igloo": igloo(),
        "gingerbread": buildings.cottage("#c9803f", "#a9c4ee", SNOW), "lantern": lantern(),
        "sign": buildings.signboard("Frosty", "Peaks", BLUE, "⛄"), "crystals": crystals(),
        "fir": plants.fir("#2f9e72"), "blue_fir": plants.fir("#4aa8c8"),
        "trimmed_fir": plants.fir("#2f9e62", trimmed=True), "cane": plants.cane(RED),
        "gumdrops": plants.gumdrops(RED, GOLD, BLUE), "drift": plants.snowdrift(),
        "rocks": buildings.boulders("#b4c4ea"),
        "blue_peak": peak("#8fb4f2"), "pink_peak": peak(lighter(PINK, 0.15)),
        "penguin": figure("🐧", 44), "deer": figure("🦌", 66), "sledge": figure("🛷", 52),
        "moon": halo(disc(0, 0, 60), lighter(GOLD, 0.7)) + sticker("🌙", 0, 0, 64),
    },
    places=(
        Place("sign", 430, 50), Place("igloo", 95, 640), Place("gingerbread", 85, 1160, 0.95),
        Place("penguin", 530, 850, motion="swim"), Place("penguin", 600, 885, 0.85, "swim"),
        Place("deer", 545, 1380), Place("sledge", 80, 300), Place("igloo", 555, 1640, 0.85),
        Place("palace", 330, 1950, 1.15), Place("lantern", 215, 1780), Place("lantern", 445, 1780),
        Place("blue_peak", 60, 2050, 1.1), Place("pink_peak", 585, 2050),
        Place("pink_peak", 205, 2070, 0.85), Place("blue_peak", 455, 2070, 0.85),
        Place("moon", 455, 2080, lift=200),
    ),
    woods=("fir", "blue_fir", "fir", "trimmed_fir"),
    undergrowth=("drift", "crystals", "cane", "rocks", "gumdrops"),
    # The game stands its snowmen, gifts and great tree here.
    clearings={(390, 222): (170, 130), (140, 481): (150, 110), (460, 1026): (170, 130),
               (100, 1560): (170, 220)},
)
