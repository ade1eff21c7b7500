"""The four skeletons that the game stands in the winter land."""

from art.ui.paint import box, disc, flat, halo, line, moved, oval, path
from art.ui.props import gift, gold_star
from art.world import plants
from art.world.cutout import DENSITY, cut_all
from art.world.paint import WOOD, bead, cord, footing, snowy, soft
from kit.palette import BERRY, BLUE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW
from kit.skeleton import Skeleton

SECONDS = 2.4


class Puppet:
    """A skeleton with a bone for each part, and one looping animation."""

    def __init__(self):
        self.skeleton = Skeleton({})
        self.props = {}
        self.animation = self.skeleton.animation("animation", SECONDS)

    def part(self, name, prop, parent="root", **pose):
        self.props[name] = prop
        self.skeleton.bone(name, parent, **pose)

    def write(self, package, name):
        for part, cutout in zip(self.props, cut_all(self.props.values())):
            self.skeleton.pictures[part] = cutout.image
            self.skeleton.slot(part, part, anchor=cutout.anchor, scale=1 / DENSITY)
        self.skeleton.write(package, name)

    def swing(self, name, prop, one, other, beats=1):
        """Moves a part to and fro."""
        self.animation.bone(name, prop, *_alternating(one, other, beats))


def _alternating(one, other, beats):
    return [(SECONDS * step / (2 * beats), other if step % 2 else one)
            for step in range(2 * beats + 1)]


def _top_hat(colour):
    return (soft(box(-13, -62, 26, 24, 5), "#54507c", 3) + flat(box(-13, -48, 26, 6), colour)
            + soft(box(-21, -42, 42, 7, 3.5), "#54507c", 2))


def _bobble_hat(colour):
    return (soft(path("M-18-36C-18-62 18-62 18-36Z"), colour, 4) + snowy(disc(0, -58, 6), 2)
            + snowy(box(-21, -40, 42, 9, 4.5), 2))


def _snowman(puppet, name, x, scale, colour, hat):
    side = 1 if x > 0 else -1
    face = (flat(disc(-8, -23, 2.6) + disc(8, -23, 2.6), INK)
            + flat(oval(-14, -15, 4, 2.6) + oval(14, -15, 4, 2.6), PINK, 0.8)
            + line(path("M-6-11Q0-6 6-11"), INK, 1.8)
            + soft(path(f"M0-20L{-side * 13}-16L0-15Z"), ORANGE, 1))
    scarf = soft(box(6, -2, 10, 24, 4), colour, 3) + soft(box(-20, -5, 40, 10, 5), colour, 3)
    puppet.part(name, footing(64) + cord("M-24-36L-44-26", WOOD, 3) + snowy(oval(0, -26, 31, 28), 9)
                + bead(0, -32, 3.5, colour) + bead(0, -19, 3.5, colour), at=(x, 0), scale=scale)
    puppet.part(f"{name}_arm", cord("M0 0L20-14", WOOD, 3) + bead(22, -16, 6, colour), name,
                at=(26, 34))
    puppet.part(f"{name}_head", snowy(oval(0, -19, 22, 20), 6) + face + scarf + hat(colour), name,
                at=(0, 50))
    puppet.swing(name, "scale_y", 1, 1.04, 2)
    puppet.swing(f"{name}_arm", "rotation", 14, -26, 3 if side > 0 else 1)
    puppet.swing(f"{name}_head", "rotation", 7 * side, -7 * side)


def snowmen(large, small):
    puppet = Puppet()
    _snowman(puppet, "large", -32, 1, large, _top_hat)
    _snowman(puppet, "small", 42, 0.76, small, _bobble_hat)
    return puppet


def gifts():
    puppet = Puppet()
    puppet.part("shadow", footing(130))
    boxes = ((RED, GOLD, 0, 10, 0.66), (BLUE, WHITE, -42, -2, 0.46), (GREEN, BERRY, 42, -4, 0.5))
    for index, (paper, band, x, y, scale) in enumerate(boxes):
        name, start = f"gift{index}", 0.1 + 0.7 * index
        puppet.part(name, moved(moved(gift(paper, band), -64, -119), scale=scale), at=(x, y))
        puppet.animation.bone(name, "y", (start + 0.12, 0), (start + 0.32, 14, "quad_out"),
                              (start + 0.52, 0, "quad_in"))
        puppet.animation.bone(name, "scale_y", (start, 1), (start + 0.12, 0.88),
                              (start + 0.3, 1.08),
                              (start + 0.56, 0.92), (start + 0.7, 1))
    return puppet


def great_tree():
    puppet = Puppet()
    garlands = cord("M-44-62Q0-34 52-74M-32-112Q4-92 36-122", GOLD, 3)
    puppet.part("tree", moved(plants.fir("#2aa05a"), scale=1.62) + garlands)
    lights = (((-48, -30, RED), (14, -24, YELLOW), (-22, -72, BLUE), (22, -108, RED),
               (-8, -142, PURPLE)),
              ((-16, -24, PURPLE), (48, -32, BLUE), (24, -66, BERRY), (-20, -106, YELLOW),
               (12, -138, ORANGE)))
    for index, string in enumerate(lights):
        name = f"lights{index}"
        puppet.part(name, "".join(halo(disc(x, y, 14), "#fff6b0", 0.3) + bead(x, y, 6.5, colour)
                                  for x, y, colour in string), "tree")
        puppet.animation.slot(name, "opacity", *_alternating(*(255, 110)[::1 - 2 * index], 2))
    puppet.part("star", halo(disc(0, 0, 34), "#fff2a0", 0.3)
                + moved(moved(gold_star(), -64, -66), scale=0.34),
                "tree", at=(0, 196))
    puppet.swing("star", "scale", 0.92, 1.12, 2)
    puppet.swing("star", "rotation", -8, 8)
    return puppet


def build(package):
    puppets = {"shengdanshu": great_tree(), "lihe_map": gifts(),
               "xueren1and2": snowmen(RED, GREEN), "xueren3and4": snowmen(PURPLE, ORANGE)}
    for name, puppet in puppets.items():
        puppet.write(package, f"spine/{name}")
