"""The effect sheet. Its lights are white, and each movie tints them."""

from art.board import layers, obstacles, specials
from art.board.fruit import COLOURS
from art.board.paint import (around, circle, clipped, cord, drop, faded, fill, flat, gloss, glow,
                             line, moved, oval, picture, pictures, polar, radial, solid, star,
                             tile, twinkle)
from art.effects import debris
from kit import layout
from kit.palette import CREAM, GOLD, GREEN, INK, ORANGE, RED, WHITE, YELLOW, darker

SHEET = "tex/effect_tex"
JUICE_SHADE = "#d8ccd8"
RAY = "M64 64L56 0H72Z"
BOLT = "M66 10H88L70 52H90L56 118L63 68H44Z"
TAIL_SWINGS = -20, 20


def frame(name):
    return layout.frame(SHEET, f"effect_{name}.png")


def ring():
    rim = circle(64, 64, 56)
    return line(rim, WHITE, 14, 0.15) + line(rim, WHITE, 9, 0.3) + line(rim, WHITE, 4.5)


def rays():
    """Faint in the middle, so that they never hide what shines."""
    stops = (0.12, WHITE, 0), (0.4, WHITE, 0.9), (0.7, WHITE, 0.3), (1, WHITE, 0)
    return around(clipped(radial(circle(64, 64, 63), "", stops), RAY), 12)


def beam():
    """Upright, and fading towards its sides and ends. Even its core lets a fifth of what lies
    under it show, so that the scores of the cells it clears can be read through it."""
    return "".join(fill(oval(64, 64, width, 63), WHITE, 0.125) for width in range(16, 64, 4))


def juice(outline):
    """White for a tint to colour, and shaded along its underside."""
    return fill(outline, JUICE_SHADE) + clipped(moved(fill(outline, WHITE), 62, 59), outline)


def splash():
    lobes = (8, 50, 10), (64, 42, 8), (116, 51, 11), (172, 43, 8), (232, 50, 10), (298, 45, 9)
    outline = "M{} {}".format(*polar(27, -26))
    for (degrees, reach, radius), (following, _, _) in zip(lobes, (*lobes[1:], (368, 0, 0))):
        half = 57 * radius / reach
        outline += "Q{} {} {} {}".format(*polar(32, degrees - half), *polar(reach, degrees - half))
        outline += f"A{radius} {radius} 0 0 1 " + "{} {}".format(*polar(reach, degrees + half))
        outline += "Q{} {} {} {}".format(*polar(32, degrees + half),
                                         *polar(27, (degrees + following) / 2))
    return juice(outline + "Z")


def watermelon():
    seeds = around(fill(drop(64, 40, 4), INK), 8)
    return solid(circle(64, 64, 56), GREEN) + flat(circle(64, 64, 44), "#ff5068", 4, CREAM) + seeds


def magnet():
    tips = "M32 88V108M96 88V108"
    return (cord("M32 100V52a32 32 0 0 1 64 0V100", RED, 24, 4) + cord(tips, obstacles.STEEL, 24, 4)
            + gloss(42, 26, 11, 4))


def lights():
    return {
        "glow": glow(64, 64, 63, core=0.25),
        "beam": beam(),
        "splash": splash(),
        "droplet": juice(drop(64, 78, 38)),
        "twinkle": glow(64, 64, 34) + fill(twinkle(64, 64, 62), WHITE),
        "bolt": line(BOLT, YELLOW, 14, 0.3) + flat(BOLT, WHITE, 3, GOLD),
    }


def props():
    return {
        "oil1": layers.oil(1),
        "move_stone1": obstacles.boulder(1),
        "stone_oil": obstacles.oil_stone(),
        "chocolate_chunk": debris.chip(debris.CHUNK, obstacles.CHOCOLATE),
        "watermelon": watermelon(),
        "magnet": magnet(),
        **{f"fish{colour}_{step}": moved(specials.fish(colour, swing), scale=0.96)
           for colour in range(len(COLOURS)) for step, swing in enumerate(TAIL_SWINGS)},
    }


def _puffs(reach, radius, colour, shade, turn=10):
    """A ring of balls of fire or smoke, uneven in size and each lit from the upper left."""
    balls = ""
    for index in range(9):
        x, y = polar(reach * (1, 1.06, 0.94)[index % 3], 40 * index + turn)
        size = radius * (1, 0.7, 0.88, 0.78)[index % 4]
        balls += fill(circle(x, y, size), shade)
        balls += fill(circle(x - size * 0.1, y - size * 0.14, size * 0.82), colour)
    return balls


def _flash(radius):
    shells = (ORANGE, 1), (YELLOW, 0.78), (WHITE, 0.5)
    return "".join(fill(star(64, 64, 11, radius * share, radius * share * 0.62), colour)
                   for colour, share in shells)


def explosion():
    """Five frames: a flash, a fireball, and smoke that drifts apart."""
    smoke = WHITE, "#ffd9c4"
    return (
        glow(64, 64, 42, YELLOW, 0.4) + _flash(30),
        glow(64, 64, 63, ORANGE, 0.5) + _flash(58),
        _puffs(39, 21, ORANGE, "#f2551e") + _puffs(24, 18, YELLOW, GOLD, 30)
        + glow(64, 64, 30, core=0.5),
        glow(64, 64, 54, ORANGE) + _puffs(33, 9, YELLOW, ORANGE, 30) + _puffs(46, 15, *smoke),
        faded(_puffs(52, 8, *smoke), 0.85),
    )


def pop(step):
    """One of four frames of a piece bursting like a bubble."""
    sparks = around(fill(circle(64, 40 - 10 * step, 9 - 1.8 * step), WHITE), 8)
    return faded(moved(ring(), scale=0.4 + 0.18 * step) + sparks, 1 - 0.2 * step)


def selection():
    bracket = cord("M10 42V26Q10 10 26 10H42", GOLD, 9, 2.5)
    return fill(tile(8, 18), WHITE, 0.4) + around(bracket, 4)


def alarm():
    """Swells to three times its size over a timer that has run out."""
    return glow(64, 64, 63, RED, 0.5) + flat(star(64, 64, 9, 52, 30), YELLOW, 4, darker(RED))


def build(package):
    frames = pictures({f"effect_{name}": body for name, body in (lights() | props()).items()})
    frames |= pictures({"selected_frame": selection(),
                        "tool_wheel_active": specials.wheel_active()})
    frames["effect_ring.png"] = picture(ring(), scale=2)
    frames["effect_rays.png"] = picture(rays(), scale=2)

    # The board shows these unscaled: the explosion over three cells, the others within one.
    frames |= {f"movie_bomb{step}.png": picture(body, scale=1.5)
               for step, body in enumerate(explosion())}
    frames |= {f"box_exp{step}.png": picture(pop(step), scale=0.5) for step in range(4)}
    frames["effect_bomb_timer_exp.png"] = picture(alarm(), scale=0.25)
    package.sheet(SHEET, frames)
