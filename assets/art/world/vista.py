"""Views of a land from the ground, with y pointing down: sky, hills and props."""

from art.ui.paint import box, disc, flat, graded, halo, line, moved, path
from art.world.buildings import cloud
from kit.palette import WHITE, darker, lighter

WIDTH = 640


def sky(top, horizon, height, clouds):
    """`clouds` are (x, y, scale)."""
    return (graded(box(0, 0, WIDTH, height), top, horizon) + flat(box(0, height - 1, WIDTH, 400), horizon)
            + f'<g opacity="0.7">{halo(disc(WIDTH / 2, height, 330), WHITE)}</g>'
            + "".join(faint(moved(cloud(), *place), 0.85) for place in clouds))


def hill(left, middle, right, colour):
    """A ridge through three heights, filled far downwards."""
    ridge = f"M-20 {left}C140 {left - 46} 200 {middle} 320 {middle}S520 {right - 46} 660 {right}"
    return (line(path(ridge), darker(colour, 0.22), 4)
            + graded(path(f"{ridge}v620H-20Z"), colour, darker(colour, 0.2))
            + moved(line(path(ridge), lighter(colour, 0.45), 5, 0.7), y=4))


def row(land, *places):
    """Props of a land at (name, x, y, scale), from the back to the front."""
    return "".join(moved(land.props[name], *place) for name, *place in places)


def faint(body, opacity):
    return f'<g opacity="{opacity}">{body}</g>'
