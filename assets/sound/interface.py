"""The sounds of buttons, panels, purchases and warnings."""

from sound.foley import pop, puff, sparkle, thump, whoosh
from sound.instruments import bell, chime, kalimba, marimba, pluck, woodblock
from sound.score import phrase
from sound.studio import NORMAL, SOFT, save_effects
from sound.synth import mix


def coins():
    """Two bright notes, and a few coins that settle."""
    return mix(
        phrase(chime, "B6", 0.07),
        (0.07, phrase(chime, "E7", 0.1)),
        (0.07, 0.3 * phrase(marimba, "E6", 0.1)),
        (0.14, 0.3 * phrase(chime, "G7 . E7 A7 . G7", 0.035)),
    )


def till():
    """A drawer slides open and rings."""
    return mix(
        0.7 * puff(1200, 4500, 0.06),
        (0.05, 0.6 * puff(700, 3000, 0.08, seed=1)),
        (0.11, phrase(bell, "G6+C7", 0.1)),
    )


def paid():
    return mix(
        phrase(kalimba, "G5 C6 E6", 0.08),
        (0.24, phrase(bell, "C6+G6", 0.1)),
        (0.3, 0.25 * sparkle(5, 0.3)),
    )


def award():
    """A harp sweeps up into bells and glitter."""
    return mix(
        0.7 * phrase(pluck, "C4 E4 G4 C5 D5 E5 G5 A5 C6 - - -", 0.04),
        (0.34, phrase(bell, "E6+G6 . C6+E6+C7", 0.08)),
        (0.55, 0.3 * sparkle(10, 0.7, seed=3)),
    )


def banner_in():
    return mix(whoosh([350, 1500], 0.36, peak=0.7), (0.3, 0.6 * phrase(kalimba, "G5 C6", 0.09)))


def panel_in():
    """A panel flies in and bounces to rest."""
    return mix(
        whoosh([300, 1000], 0.42, peak=0.8),
        (0.38, 0.8 * thump(330, 190, 0.14)),
        (0.5, 0.4 * phrase(marimba, "E5", 0.1)),
    )


def clock_tick():
    return mix(phrase(woodblock, "A5", 0.1), (0.16, 0.6 * phrase(woodblock, "E5", 0.1)))


def build(package):
    effects = {
        "button_clicked": (SOFT, mix(pop(420, 790), 0.3 * phrase(woodblock, "G5", 0.1))),
        "click_button": (SOFT, mix(pop(520, 660, 0.06), (0.045, pop(700, 1050, 0.08)))),
        "ClosePage": (SOFT, mix(0.5 * whoosh([1300, 450], 0.2), (0.06, pop(620, 330, 0.13)))),
        "button_buy": (NORMAL, till()),
        "coin": (NORMAL, coins()),
        "pay_success": (NORMAL, paid()),
        "award": (NORMAL, award()),
        "msg_in": (NORMAL, banner_in()),
        "panel_target_in": (NORMAL, panel_in()),
        "warning": (SOFT, clock_tick()),
        "warn_move": (NORMAL, phrase(marimba, "A5+C6 F5+A5 . A5+C6 F5+A5", 0.12)),
        "time_out": (NORMAL, phrase(chime, "A5 E6 A5 E6 A5 E6 . . A5 E6 A5 E6 A5 E6", 0.05)),
        "time_over": (NORMAL, phrase(bell, "G5 E5 C4+C5", 0.2)),
    }
    save_effects(package, "sound", effects)
