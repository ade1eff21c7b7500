"""The door at the end of a land. Its sign tells the stars the player has and those it asks for."""

from art.ui.paint import box, line, moved, path
from art.ui.props import gold_star, lock
from art.world.cutout import cut
from art.world.paint import footing, inscription, lattice, patterned, soft
from kit import layout, ui
from kit.palette import BERRY, CREAM, GOLD, PURPLE, WHITE

PICTURE = "csb_map/door.png"
SIGN_Y = 120


def gate():
    stripes = line("".join(path(f"M-20 {y}l40-22") for y in range(-110, 30, 26)), BERRY, 11)
    pillar = (patterned(box(-12, -104, 24, 100, 6), WHITE, stripes, 4)
              + soft(box(-18, -12, 36, 16, 6), GOLD, 4))
    leaves = "".join(lattice(path(f"M{side} -2V-92Q{side * 40} -92 {side * 60} -66V-2Z"))
                     for side in (-1, 1))
    return (footing(180) + leaves + moved(pillar, -70) + moved(pillar, 70)
            + moved(moved(lock(), -64, -64), 0, -46, 0.42)
            + soft(box(-94, -SIGN_Y - 25, 188, 50, 22), CREAM)
            + soft(box(-87, -SIGN_Y - 19, 174, 36, 17), PURPLE, 4)
            + moved(moved(gold_star(), -64, -64), -74, -SIGN_Y - 4, 0.42, -10)
            + inscription("/", 15, -SIGN_Y - 1, 24))


def _count(name, x, anchor):
    return ui.label("0", 27, name, at=(x, SIGN_Y + 2), anchor=(anchor, 0.5))


def build(package):
    cutout = cut(gate())
    package.picture(PICTURE, cutout.image)
    layout.write(package, "csb_ui_dialog/panel_map_door.csb", layout.node("", children=[
        cutout.sprite(PICTURE), _count("label_real", 8, 1), _count("label_target", 22, 0),
    ]))
