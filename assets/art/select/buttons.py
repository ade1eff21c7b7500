"""What can be tapped on the older level-select screens: the five lands, and the levels."""

from PIL import ImageEnhance

from art.hud.bars import LANDS
from art.select import pieces
from art.select.pieces import composed, scaled, sticker
from art.select.scenery import hills
from art.ui import props
from art.ui.paint import box, clipped, disc, glint, gloss, line, moved, puffy, rim, shadow
from art.ui.surfaces import CRUST
from kit import drawing
from kit.palette import BERRY, BLUE, CREAM, GREY, INK, darker

# Each land's name and three things found there.
SIGHTS = (
    ("Berry Meadow", "🍎🍐🍓"), ("Lemon Lagoon", "🥥🍋🍍"), ("Candy Valley", "🍬🍭🧁"),
    ("Cocoa Canyon", "🍪🍩🍫"), ("Frosty Peaks", "🍧🍦⛄"),
)
GROUP = (358, 430)  # The game writes the star count at (179, 52), below the ribbon.
LEVEL = (88, 104)  # The game writes the number at (44, 60).


def _title(land, name):
    return pieces.ribbon(land.awning, name, 44)


def group(land, name, things):
    """A round window on the land, over a ribbon with its name."""
    ring, window = disc(179, 178, 158), disc(179, 178, 140)
    view = clipped(moved(hills(land, 320, 320, 170), 19, 18), window)
    medal = drawing.svg(*GROUP, shadow(ring, 8, 4, 0.35) + puffy(ring, CRUST, 5, 8) + view
                        + rim(window, INK, 8, 0.25) + line(window, "#b8672c", 5))
    left, right, middle = things
    return composed(medal, (sticker(left, 108), 108, 214), (sticker(right, 108), 250, 214),
                    (sticker(middle, 150), 179, 190), (scaled(_title(land, name), 0.74), 179, 304))


def padlock():
    return props.draw(props.lock(), 150)


def locked(picture):
    return drawing.stacked(ImageEnhance.Color(picture).enhance(0.15), padlock())


def star_plate():
    """Has room for a count on either side of its slash."""
    plate = drawing.stacked(drawing.blank(270, 72), scaled(pieces.plate(180), 1.25))
    return composed(plate, (props.draw(props.gold_star(), 56), 30, 33),
                    (pieces.label("/", 38, INK), 135, 36))


def _tile(colour):
    shape = box(7, 6, 74, 76, 22)
    return drawing.svg(*LEVEL, shadow(shape, 5, 2, 0.35) + puffy(shape, colour, 3, 7)
                       + gloss(box(16, 11, 56, 24, 12), 0.45) + glint(22, 19, 6))


def level(stars):
    lit, unlit = props.draw(props.gold_star(), 30), props.draw(props.empty_star(), 27)
    places = ((17, 82), (44, 87), (71, 82))
    return composed(_tile(BLUE if stars else BERRY),
                    *[(lit if index < stars else unlit, *at) for index, at in enumerate(places)])


def page_dot(colour, radius):
    return drawing.svg(28, 28, puffy(disc(14, 14, radius), colour, 2.5, 3, darker(CRUST)))


def frames():
    found = {
        "f3_group_lock.png": padlock(),
        "stage_a_line.png": star_plate(),
        "stage_a_page_dot.png": page_dot(CREAM, 6),
        "stage_a_page_point_current.png": page_dot(BERRY, 10),
        "stage_a_button_locked.png":
            drawing.placed(_tile(GREY), props.draw(props.lock(), 46), 44, 42),
        **{f"stage_a_button_star{stars}.png": level(stars) for stars in range(4)},
    }
    for number, (land, (name, things)) in enumerate(zip(LANDS, SIGHTS), 1):
        picture = group(land, name, things)
        found[f"f3_group{number}.png"] = picture
        found[f"f3_group{number}_locked.png"] = locked(picture)
        found[f"title_group{number}.png"] = scaled(_title(land, name), 0.88)
    return found


def build(package):
    package.sheet("pic_stageA/stage_a_tex", frames())
    package.picture("pic/pic_480_800.png", drawing.blank(480, 800))
    for way, sign in (("backward", "back"), ("forward", "next")):
        arrow = pieces.round_button(BLUE, sign, 60)
        package.picture(f"pic_stageA/stage_a_button_{way}.png", arrow)
        package.picture(f"pic_stageA/stage_a_button_{way}_selected.png", pieces.pressed(arrow))
