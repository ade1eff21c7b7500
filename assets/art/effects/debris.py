"""The particle sheet: the bits that fly off whatever breaks, and a few lights.

The board draws all its bursts in one batch, so each of their pictures must be on this sheet.
"""

from art.board import layers, obstacles
from art.board.paint import (around, box, circle, cord, drop, fill, gloss, glow, line, picture,
                             solid, star, twinkle)
from kit import layout
from kit.palette import GOLD, PINK, WHITE, YELLOW

SHEET = "tex/particle_tex"
SCALE = 0.5

CHUNK = "M30 22L88 14L114 58L92 108L36 112L14 68Z"
SPLINTER = "M20 100L52 16L110 44L84 110Z"


def frame(name):
    return layout.frame(SHEET, f"particle_{name}.png")


def chip(outline, colour):
    return solid(outline, colour, fill("M0 128L128 30V128Z", "#3a0f2e", 0.18), 8)


def blob(outline, colour):
    return solid(outline, colour, edge=6) + gloss(50, 56, 13, 8)


def stone_chips():
    first, second, third, fourth, fifth = obstacles.STONES
    return {
        "stone": chip(CHUNK, second),
        "stone1_1": chip(CHUNK, first),
        "stone1_2": chip(SPLINTER, first),
        "stone2": chip(CHUNK, second),
        "stone3": chip(CHUNK, third),
        "stone4_1": chip(CHUNK, fourth),
        "stone4_2": chip(SPLINTER, obstacles.STEEL),
        "stone5_1": chip(CHUNK, fifth),
        "stone5_2": chip(SPLINTER, GOLD),
        "stone_cake_pie": chip(CHUNK, PINK),
        "stone_cake_back": chip(CHUNK, obstacles.SPONGE),
    }


def snowflake():
    arm = "M64 64V12M48 22L64 36L80 22"
    return around(line(arm, "#8fc4f0", 15), 6) + around(line(arm, WHITE, 9), 6)


def build(package):
    droplet, bead = drop(64, 78, 38), circle(64, 64, 40)
    bits = stone_chips() | {
        "jelly": blob(droplet, layers.JELLIES[0]),
        "jelly2_1": blob(droplet, layers.JELLIES[1]),
        "jelly2_2": blob(bead, WHITE),
        "lock_a": cord(box(18, 38, 92, 52, 26), obstacles.STEEL, 16, 7),
        "lock_b": cord("M96 40H50a24 24 0 0 0 0 48H76", GOLD, 16, 7),
        "oil2": blob(droplet, obstacles.OIL),
        "chocolate2": chip(SPLINTER, obstacles.WHITE_CHOCOLATE),
        "collect": glow(64, 64, 62, YELLOW, 0.2) + fill(circle(64, 64, 20), WHITE),
        "star_light": glow(64, 64, 44) + fill(twinkle(64, 64, 62), WHITE),
        "snow": glow(64, 64, 60, core=0.45),
        "snowflake": snowflake(),
        "star": solid(star(64, 68, 5, 56, 28), YELLOW, edge=5),
    }
    package.sheet(SHEET, {f"particle_{name}.png": picture(body, scale=SCALE)
                          for name, body in bits.items()})
