"""The short tunes of praise, of winning and of losing."""

from sound.foley import bongo, brush, kick, slide, sparkle
from sound.instruments import bass, bell, flute, horn, kalimba, marimba, pad, pluck
from sound.score import phrase
from sound.studio import BIG, NORMAL, save_effects, save_sound
from sound.synth import mix


def praise(instrument, score, glitter):
    """A rising run that ends in glitter; the higher the praise, the more of both."""
    step = 0.075
    run = phrase(instrument, score, step)
    return mix(run, (step * len(score.split()), 0.25 * sparkle(glitter, glitter * 0.06, glitter)))


def sweet():
    return mix(
        phrase(flute, "G5 C6 E6 - D6 E6 G6 - - - - -", 0.085),
        0.7 * phrase(pluck, "C4+E4+G4 - - - D4+G4+B4 - E4+G4+C5 - - - - -", 0.085),
        (0.55, 0.3 * sparkle(10, 0.7, seed=5)),
    )


def bonus_time():
    return mix(
        phrase(horn, "G4 G4 G4 C5+E5 - G4 E5+G5 - - - -", 0.1),
        0.5 * phrase(bell, ". . . C6 . . G6", 0.1),
        (0.3, 0.5 * kick()),
        (0.6, 0.5 * kick()),
        (0.6, 0.4 * brush()),
    )


def out_of_moves():
    """A question, asked while the girl cries for more."""
    return mix(
        phrase(kalimba, "E5 D5 C5 . A4 . D5+G5", 0.14),
        0.3 * phrase(pad, "A3+E4 - - - - - G3+D4 - -", 0.14),
    )


def game_over():
    """It sinks onto the note from which the losing tune starts."""
    return mix(slide([659, 587, 440, 330], 0.6, wobble=0.02), (0.55, 0.8 * bongo(165)))


def winning_tune():
    step = 0.15
    tune = "G4 C5 E5 G5 - E5 A5 - F5 A5 C6 - B5 - G5 A5 B5 D6 C6 - - - - - -"
    chords = ". . . C4+E4+G4 - - C4+F4+A4 - - C4+F4+A4 - - D4+G4+B4 - - D4+F4+B4 - - E4+G4+C5 - - -"
    low = ". . . C3 - - F2 - - A2 - - G2 - - B2 - - C3 - - - - - -"
    beats = [(step * beat, mix(0.5 * kick(), 0.25 * brush())) for beat in range(3, 19, 3)]
    return mix(
        0.7 * phrase(horn, tune, step),
        0.5 * phrase(marimba, tune, step),
        0.7 * phrase(pluck, chords, step),
        0.5 * phrase(bass, low, step),
        *beats,
        (18 * step, 0.4 * phrase(bell, "C6 E6 G6 C7", 0.07)),
        (20 * step, 0.2 * sparkle(12, 1.0, seed=7)),
    )


def losing_tune():
    """A sigh that ends in the major, to invite another try. It waits for `game_over` to fall."""
    step = 0.24
    tune = mix(
        0.7 * phrase(flute, "E5 - C5 A4 D5 - C5 Ab4 G4 - B4 D5 C5 - - - -", step),
        0.5 * phrase(pluck, "A3 C4 E4 - F3 Ab3 D4 - G3 B3 F4 - G3+C4+E4 - - - -", step),
        0.4 * phrase(bass, "A2 - - - F2 - - - G2 - - - C3 - - - -", step),
    )
    return mix((0.6, tune))


def build(package):
    effects = {
        "excited": (NORMAL, praise(marimba, "C5 E5 G5 E5+C6", 4)),
        "petfect": (NORMAL, praise(kalimba, "E5 G5 C6 G5 C6 G5+E6", 7)),
        "amazeing": (BIG, praise(bell, "G5 A5 C6 D6 E6 . D6 C6+E6+G6", 11)),
        "sweet": (BIG, sweet()),
        "bonus_time": (BIG, bonus_time()),
        "AddSteps": (NORMAL, out_of_moves()),
        "gameover": (NORMAL, game_over()),
    }
    save_effects(package, "sound", effects)
    save_sound(package, "music/music_succ.ogg", winning_tune(), BIG, wet=0.28)
    save_sound(package, "music/music_fail.ogg", losing_tune(), NORMAL, wet=0.28)
