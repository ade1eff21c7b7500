"""The effect sheet. Its lights are white, and each movie tints them."""

from art.board import layers, obstacles, specials
from art.board.fruit import COLOURS
from art.board.paint import (around, circle, clipped, cord, drop, faded, fill, flat, gloss, glow,
                             line, moved, oval, picture, pictures, polar, scallop, solid, star,
                             tile, twinkle)
from art.effects import debris
from kit import layout
from kit.palette import CREAM, GOLD, GREEN, INK, ORANGE, RED, WHITE, YELLOW, darker

SHEET = "tex/effect_tex"
JUICE = "#f0f0f0"
RAY = "M64 64L54 0H74Z"
TAIL_SWINGS = -20, 20


def frame(name):
    return layout.frame(SHEET, f"effect_{name}.png")


def ring():
    rim = circle(64, 64, 56)
    return line(rim, WHITE, 14, 0.15) + line(rim, WHITE, 9, 0.3) + line(rim, WHITE, 4.5)


def beam():
    """Upright, and fading towards its sides and ends."""
    return "".join(fill(oval(64, 64, width, 63), WHITE, 0.2) for width in range(16, 64, 4))


def splash():
    """Juice. It is pale grey, so that a tint leaves it a shade and a shine."""
    arms = "".join(moved(solid(drop(64, 64, 9), JUICE, edge=0), *polar(reach, degrees), size,
                         degrees + 180)
                   for degrees, reach, size in ((8, 48, 1.2), (62, 46, 0.9), (118, 49, 1.3),
                                                (170, 46, 1), (228, 48, 1.2), (298, 47, 1.1)))
    return arms + solid(scallop(64, 64, 7, 28, 7), JUICE, edge=0) + gloss(53, 50, 11, 5)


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
        "droplet": solid(drop(64, 78, 38), JUICE, edge=0),
        "twinkle": glow(64, 64, 34) + fill(twinkle(64, 64, 62), WHITE),
        "rays": glow(64, 64, 50) + around(clipped(glow(64, 64, 63, core=0.5), RAY), 10),
        "bolt": flat("M66 8H92L72 50H94L54 120L62 70H40Z", "#fffbd0", 3, ORANGE),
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


def _puffs(reach, radius, colour):
    """A ring of smoke balls of uneven size."""
    balls = [circle(*polar(reach, 40 * i + 10), radius * (1, 0.75, 0.9)[i % 3]) for i in range(9)]
    return solid("".join(balls), colour, edge=0)


def _flash(radius):
    shells = (ORANGE, 1), (YELLOW, 0.78), (WHITE, 0.5)
    return "".join(fill(star(64, 64, 11, radius * share, radius * share * 0.62), colour)
                   for colour, share in shells)


def explosion():
    """Five frames: a flash, a fireball, and smoke that drifts apart."""
    return (
        glow(64, 64, 42, YELLOW, 0.4) + _flash(30),
        glow(64, 64, 63, ORANGE, 0.5) + _flash(56),
        _puffs(36, 21, ORANGE) + _puffs(24, 17, YELLOW) + glow(64, 64, 36, core=0.55),
        faded(_puffs(46, 15, "#ffd9a0"), 0.9) + glow(64, 64, 40, YELLOW) + faded(ring(), 0.7),
        faded(_puffs(54, 8, CREAM), 0.55),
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

    # The board shows these unscaled: the explosion over three cells, the others within one.
    frames |= {f"movie_bomb{step}.png": picture(body, scale=1.5)
               for step, body in enumerate(explosion())}
    frames |= {f"box_exp{step}.png": picture(pop(step), scale=0.5) for step in range(4)}
    frames["effect_bomb_timer_exp.png"] = picture(alarm(), scale=0.25)
    package.sheet(SHEET, frames)
