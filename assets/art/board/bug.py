"""The climbing bug: a caterpillar rearing up, with its feet at the skeleton's origin."""

from art.board.paint import circle, cord, fill, flat, gloss, line, mirrored, oval, picture, solid
from kit.palette import CREAM, INK, ORANGE, PINK, RED, WHITE, YELLOW
from kit.skeleton import Skeleton

SKIN = "#ffa630"
BAND = "#25c2b0"


def segment(colour):
    foot = flat(oval(42, 72, 7, 5), ORANGE, 2.5)
    belly = fill(oval(64, 70, 13, 13), CREAM, 0.85)
    return foot + mirrored(foot) + solid(oval(64, 64, 23, 17), colour, belly, 3.5)


def head():
    feeler = cord("M54 42Q50 30 41 28", INK, 2.5, 0.5) + solid(circle(39, 28, 5.5), RED, edge=2)
    cheek = fill(oval(42, 73, 6, 4), PINK)
    mouth = flat("M54 75Q64 78 74 75Q72 86 64 86Q56 86 54 75Z", "#a82040", 1.5)
    tooth = fill("M60 76.5h8v5h-8Z", WHITE)
    return (feeler + mirrored(feeler) + solid(oval(64, 64, 33, 27), SKIN, edge=3.5) + cheek
            + mirrored(cheek) + mouth + tooth + gloss(47, 46, 7, 3, -30))


def eyes():
    white = flat(oval(52, 60, 9, 10.5), WHITE, 1.8, INK)
    eye = white + fill(circle(54, 58, 5.2), "#2a1420") + fill(circle(52.5, 56, 1.8), WHITE)
    return eye + mirrored(eye)


def shut_eyes():
    return line("M44 62Q52 54 60 62M68 62Q76 54 84 62", INK, 3.5)


def _part(body):
    """A drawing cut down to the largest part, still centred on the middle of its cell."""
    return picture(body).crop((22, 16, 106, 112))


def add_idle(bug):
    idle = bug.animation("daiji", 2)
    idle.bone("belly", "rotation", (0, -5), (1, 5), (2, -5))
    idle.bone("chest", "rotation", (0, 0), (0.5, -6), (1.5, 6), (2, 0))
    idle.bone("head", "rotation", (0, 9), (1, -9), (2, 9))
    idle.bone("head", "y", (0, 0), (0.5, -3), (1, 0), (1.5, -3), (2, 0))
    idle.slot("eyes", "picture", (0, "eyes"), (1.5, "shut_eyes"), (1.64, "eyes"))


def add_leap(bug):
    leap = bug.animation("tiao", 0.5)
    leap.bone("root", "scale", (0, 1), (0.07, (1.18, 0.76)), (0.19, (0.88, 1.16)),
              (0.38, (1.12, 0.86)), (0.5, 1))
    leap.bone("root", "y", (0.07, 0), (0.22, 22, "quad_out"), (0.36, 0, "quad_in"))
    leap.bone("tail", "rotation", (0, 0), (0.22, 35), (0.5, 0))
    leap.slot("eyes", "picture", (0, "shut_eyes"), (0.4, "eyes"))


def build(package):
    parts = {"band": segment(BAND), "spot": segment(YELLOW), "head": head(), "eyes": eyes(),
             "shut_eyes": shut_eyes()}
    bug = Skeleton({name: _part(body) for name, body in parts.items()})
    bug.bone("belly", at=(-4, 27)).bone("tail", at=(-4, 24))
    bug.bone("chest", "belly", at=(-2, 21)).bone("head", "chest", at=(2, 33))
    bug.slot("tip", "tail", "band", at=(47, 4), scale=0.55, rotation=-50)
    bug.slot("tail", "tail", "spot", at=(28, -2), scale=0.8, rotation=-15)
    bug.slot("belly", "belly", "band", scale=1.1).slot("chest", "chest", "spot")
    bug.slot("head", "head").slot("eyes", "head")
    add_idle(bug)
    add_leap(bug)
    bug.write(package, "spine/mmc")
