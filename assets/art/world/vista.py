"""Views of a land from the ground, with y pointing down: sky, hills and props."""

from art.ui.paint import box, disc, flat, graded, halo, line, moved, path
from art.world.buildings import cloud
from art.world.cutout import cut_all
from art.world.paint import deeper, faint
from kit.palette import WHITE, lighter

WIDTH = 640


def sky(top, horizon, height):
    return (flat(box(0, height - 1, WIDTH, 400), horizon)
            + graded(box(0, 0, WIDTH, height), top, horizon)
            + faint(halo(disc(WIDTH / 2, height, 330), WHITE), 0.7))


def clouds(*places):
    """At (x, y, scale)."""
    return "".join(moved(cloud(shadow=0), *place) for place in places)


def hill(left, middle, right, colour):
    """A ridge through three heights, filled far downwards."""
    ridge = f"M-20 {left}C140 {left - 46} 200 {middle} 320 {middle}S520 {right - 46} 660 {right}"
    return (line(path(ridge), deeper(colour, 0.2), 4)
            + graded(path(f"{ridge}v420H-20Z"), colour, deeper(colour, 0.14))
            + moved(line(path(ridge), lighter(colour, 0.45), 5, 0.7), y=4))


def row(land, *places):
    """Props of a land at (name, x, y, scale), from the back to the front."""
    cutouts = cut_all([moved(land.props[name], scale=scale) for name, _, _, scale in places])
    return "".join(cutout.svg(x, y) for cutout, (_, x, y, _) in zip(cutouts, places))
