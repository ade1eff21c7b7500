"""The gift box (`lihe`) that bursts open on one of each booster, and the confetti of a prize."""

from art.ui import props
from art.ui.boosters import BOOSTERS
from art.ui.paint import (
    around, box, clipped, disc, flat, graded, grown, halo, line, oval, path, puffy,
)
from kit import drawing, palette, particles
from kit.skeleton import Skeleton

BOX = 240
POP = 0.5  # When the lid comes off and the game throws the confetti.
FADE, END = 3.4, 3.8


# The box without its lid, seen a little from above: the far edge of its mouth is higher and
# narrower than the near one. All of it above the front lies under the lid until the lid comes off.
MOUTH = "M20 66L28 46Q29 44 32 44H96Q99 44 100 46L108 66Z"
BACK_WALL = "M29 45H99L103 56H25Z"
FRONT = "M20 66H108V110Q108 119 99 119H29Q20 119 20 110Z"
BAND_INSIDE = "M55 44H73L74 56H54Z"


def _open_box(paper, band):
    """The rest of a gift once its lid is off: hollow, and lit from within."""
    mouth, front = path(MOUTH), path(FRONT)
    deep = palette.darker(paper, 0.7)
    hollow = (grown(mouth, palette.edge_of(deep), 3.5) + flat(mouth, deep)
              + graded(path(BACK_WALL), palette.darker(paper, 0.22), palette.darker(paper, 0.45))
              + flat(path(BAND_INSIDE), palette.darker(band, 0.3))
              + clipped(halo(oval(64, 66, 40, 16), palette.YELLOW, 0.2), mouth)
              + line(mouth, palette.lighter(paper, 0.3), 2.5)
              + puffy(box(54, 40, 20, 6, 2), band, 2, 2))
    dots = "".join(disc(x, y, 4) for x, y in ((32, 86), (44, 102), (29, 110), (96, 86),
                                             (84, 102), (99, 110)))
    side = (puffy(front, paper, depth=7) + flat(dots, palette.WHITE, 0.45)
            + clipped(graded(box(0, 66, 128, 14), palette.darker(paper, 0.3), paper, 0.7, 0),
                      front)
            + flat(box(22, 66, 84, 3.5), palette.lighter(paper, 0.35))
            + puffy(box(54, 66, 20, 53), band, 2, 4))
    return hollow + side


def _halves():
    """The lid of a gift, cut off under its edge, and the open box that it leaves."""
    gift, cut = props.GIFTS["pink"], 70.5
    return {"lid": props.draw(clipped(gift, box(0, 0, 128, cut)), BOX),
            "box": props.draw(_open_box(palette.BERRY, palette.YELLOW), BOX)}


def gift_box():
    boosters = {name: props.draw(body, 112) for name, body in BOOSTERS.items()}
    gift = Skeleton({"rays": props.draw(props.rays(), 384), **_halves(), **boosters})
    gift.bone("rays").bone("box", at=(0, -170)).bone("lid", "box", at=(0, BOX / 2))
    gift.slot("rays", "rays", scale=1.9)
    for name in BOOSTERS:
        gift.bone(name, at=(0, -60)).slot(name, name)
    gift.slot("box", "box", anchor=(0.5, 0)).slot("lid", "lid")

    show = gift.animation("animation", END)
    show.bone("box", "scale", (0, 0), (0.2, 1, "back_out"), (POP - 0.08, (1.14, 0.84)),
              (POP + 0.04, (0.92, 1.12)), (POP + 0.4, 1, "elastic_out"))
    show.bone("lid", "position", (POP, (0, 0)), (POP + 0.5, (190, 330), "quad_out"))
    show.bone("lid", "rotation", (POP, 0), (POP + 0.5, 70, "quad_out"))
    show.slot("lid", "opacity", (POP + 0.25, 255), (POP + 0.5, 0))
    show.bone("rays", "rotation", (0, 0), (END, 120), ease="linear")
    show.bone("rays", "scale", (POP, 0), (POP + 0.3, 1, "quad_out"))
    for index, name in enumerate(BOOSTERS):
        start = POP + 0.1 * index
        x, y = around(0, 0, 210, 34 * (index - 2))
        show.bone(name, "position", (start, (0, 0)), (start + 0.5, (x, -y), "back_out"))
        show.bone(name, "scale", (start, 0), (start + 0.3, 1, "quad_out"))
    for name in ("rays", "box", *BOOSTERS):
        show.slot(name, "opacity", (FADE, 255), (END, 0))
    return gift


def build(package):
    gift_box().write(package, "spine/lihe")
    package.picture("particle/confetti.png",
                    drawing.svg(32, 20, flat(box(2, 2, 28, 16, 5), palette.WHITE)))
    particles.write(package, "particle/particle_lihe.plist", "particle/confetti.png", total=70,
                    life=(1.8, 0.5), angle=(90, 110), radius=40, speed=(620, 320), drag=2.2,
                    gravity=(0, -260), start_size=(22, 7), rotation=(0, 180), spin=(0, 420),
                    colours=palette.PIECES)
