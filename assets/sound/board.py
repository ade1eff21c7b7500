"""The sounds of pieces, obstacles and special pieces. Their notes are in the level tune's key."""

from sound.foley import boing, crumbs, pop, puff, slide, sparkle, thump, whoosh
from sound.instruments import bell, chime, kalimba, marimba, woodblock
from sound.score import phrase
from sound.studio import BIG, NORMAL, SOFT, save_effects
from sound.synth import fade, mix


def match():
    """Three juicy bubbles that climb."""
    return mix(
        pop(330, 523),
        (0.045, pop(420, 659)),
        (0.09, pop(520, 784)),
        (0.09, 0.35 * phrase(marimba, "C6", 0.1)),
        0.16 * puff(1800, 5000, 0.08),
    )


def layer_breaks():
    """Jelly, locks, oil and stones share it: a soft splat with a little crackle."""
    return mix(pop(640, 220, 0.12), 0.6 * puff(500, 2200, 0.1), 0.35 * crumbs(2000, 4500, 5, 0.16))


def stone_breaks():
    return mix(
        thump(260, 120, 0.16),
        0.6 * phrase(woodblock, "D5 . A5 F5", 0.04),
        0.8 * crumbs(500, 2200, 11, 0.3),
    )


def chocolate_snaps():
    return mix(
        phrase(woodblock, "E6 G5", 0.03),
        0.5 * thump(300, 180, 0.09),
        (0.04, 0.6 * crumbs(1400, 3600, 7, 0.17)),
    )


def chocolate_grows():
    """Thick, slow bubbles."""
    return mix(
        pop(140, 260, 0.18),
        (0.11, 0.8 * pop(180, 340, 0.16)),
        (0.24, boing(150, 240, 0.26)),
        0.2 * whoosh([250, 450], 0.4),
    )


def goods_arrive():
    return mix(pop(700, 260, 0.14), (0.1, 0.7 * phrase(kalimba, "E5 G5 C6+E6", 0.07)))


def special_made():
    return mix(
        0.5 * slide([400, 1050], 0.16),
        (0.1, phrase(chime, "G5 C6 E6", 0.04)),
        (0.22, 0.6 * phrase(bell, "G6", 0.1)),
    )


def conveyor():
    """A belt whirrs over its rollers."""
    rollers = phrase(woodblock, "C4 E4 C4 E4 C4 E4 G4", 0.05)
    return mix(0.8 * rollers, 0.5 * whoosh([260, 420, 300], 0.4))


def shuffle():
    """Everything tumbles up and down again."""
    tumble = phrase(marimba, "C5 G5 E5 A5 G5 C6 A5 D6 C6 G5 A5 E5 G5 C5", 0.055)
    return mix(0.6 * tumble, 0.7 * whoosh([400, 1400, 600, 1200, 400], 0.85))


def line_blast():
    return mix(
        whoosh([2400, 1300, 600], 0.42, peak=0.12),
        0.55 * pop(1900, 420, 0.26),
        (0.05, 0.18 * sparkle(5, 0.25, seed=1)),
    )


def bomb_blast():
    """A round boom with a shower of crumbs."""
    return mix(
        thump(210, 62, 0.55),
        0.9 * puff(120, 900, 0.55),
        0.3 * puff(700, 3000, 0.16),
        (0.08, 0.16 * crumbs(1200, 3500, 12, 0.45)),
    )


def cross_blast():
    return mix(
        0.8 * bomb_blast(),
        0.7 * whoosh([2600, 500], 0.6, peak=0.1),
        (0.06, 0.4 * slide([1600, 600, 300], 0.45, wobble=0.04)),
        (0.15, 0.15 * sparkle(8, 0.45, seed=2)),
    )


def colour_beams():
    """Kept short, since a sweep of the whole board plays it for every cell."""
    beam = slide([520, 1560], 0.32, wobble=0.06)
    return mix(0.5 * beam, 0.7 * phrase(chime, "C6 D6 E6 G6 A6 C7 E7", 0.04))


def fish_darts():
    bubbles = [(0.055 * index, pop(450 + 130 * index, 800 + 230 * index)) for index in range(5)]
    return mix(*bubbles, 0.4 * whoosh([600, 1800], 0.36))


def power_gathers():
    hum = slide([200, 300, 520, 1046], 0.85, wobble=0.035)
    return mix(fade(hum, 0.4, 0.05), (0.3, 0.4 * phrase(chime, "C5 E5 G5 C6 E6 G6 C7", 0.07)))


def build(package):
    effects = {
        "switch": (SOFT, mix(pop(660, 880, 0.08), 0.25 * whoosh([900, 1800], 0.08))),
        "no_swap": (SOFT, mix(boing(311, 277, 0.15), (0.15, boing(247, 196, 0.24)))),
        "clear_box": (NORMAL, match()),
        "throw": (SOFT, layer_breaks()),
        "clear_stone": (NORMAL, stone_breaks()),
        "clear_chocolate": (SOFT, chocolate_snaps()),
        "create_chocolate": (NORMAL, chocolate_grows()),
        "clear_fruit": (NORMAL, goods_arrive()),
        "create": (NORMAL, special_made()),
        "road": (SOFT, conveyor()),
        "shuffle": (NORMAL, shuffle()),
        "target_collect": (SOFT, mix(phrase(chime, "E6 A6", 0.035), 0.4 * pop(660, 880, 0.05))),
        "starshow": (NORMAL, mix(phrase(bell, "G5 D6 G6", 0.06), (0.15, 0.3 * sparkle(6, 0.35)))),
        "tool_line": (NORMAL, line_blast()),
        "tool_bomb": (NORMAL, bomb_blast()),
        "tool_bomb_line": (BIG, cross_blast()),
        "tool_same": (NORMAL, colour_beams()),
        "pop_star": (NORMAL, fish_darts()),
        "power_collect": (NORMAL, power_gathers()),
    }
    save_effects(package, "sound", effects)
