"""The gift box (`lihe`) that bursts open on one of each booster, and the confetti of a prize."""

from art.ui import props
from art.ui.boosters import BOOSTERS
from art.ui.paint import around, box, clipped, flat, puffy
from kit import drawing, palette, particles
from kit.skeleton import Skeleton

BOX = 240
POP = 0.5  # When the lid comes off and the game throws the confetti.
FADE, END = 3.4, 3.8


def _halves():
    """The lid and the rest of a gift, cut apart under the lid's edge."""
    gift, cut = props.GIFTS["pink"], 70.5
    opening = puffy(box(20, 62, 88, 14, 5), palette.darker(palette.BERRY, 0.55), depth=2)
    return {"lid": props.draw(clipped(gift, box(0, 0, 128, cut)), BOX),
            "box": props.draw(opening + clipped(gift, box(0, cut, 128, 128)), BOX)}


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
