"""The tune of the levels: an easy calypso in C major that leaves room for the board's sounds."""

from sound.foley import bongo, kick, shaker
from sound.instruments import bass, bell, flute, kalimba, marimba, pad, pluck
from sound.score import Section, perform
from sound.studio import save_loop

THEME_CHORDS = "C | Am | F | G | C | Em"
THEME = """E5 . G5 E5 . C5 D5 E5 | A5 - . E5 - . C5 .   | F5 . A5 F5 . C5 D5 F5 |
           G5 - .  D5 - .  B4 .  | E5 . G5 E5 . C5 D5 E5 | B5 - .  G5 - .  E5 G5"""

# The theme's two endings, as chords and melody: one asks and one answers.
QUESTION = ("F | G", "A5 . G5 F5 . E5 D5 C5 | D5 - - - . . . .")
ANSWER = ("Dm G7 | C", "A5 . F5 D5 . B4 D5 . | C5 - - - . . . .")

# A slow second voice under the theme and its answer.
COUNTER = """G4 - - - - - - - | A4 - - - E4 - - - | F4 - - - A4 - - - | B4 - - - G4 - - . |
             G4 - - - - - - - | G4 - - - B4 - - - | A4 - - - F4 - - - | E4 - - - - - . ."""

BRIDGE_CHORDS = "F | G | Em | Am | Dm | C | D7 | G7"
BRIDGE = """A4 - C5 - F5 - -  E5 | D5 - - -  B4 - G4 - | G4 - B4 - E5 - -  D5 |
            C5 - -  - A4 - .  .  | F5 - - E5 D5 - A4 - | E5 - - D5 C5 - G4 -  |
            F#4 - A4 - C5 - E5 - | D5 - - -  . G4 B4 D5"""


def add_rhythm(section):
    section.bass(bass, "1 - . 5 - . 1 .", 0.44)
    section.drum(kick(), "X . . . x . . .", 0.32)
    section.drum(bongo(330), ". . . X . . x .", 0.28, pan=-0.5)
    section.drum(bongo(247), ". . . . . . . x", 0.32, pan=-0.3)
    section.drum(shaker(), "x x X x x x X x", 0.26, pan=0.55)


def verse(ending, lead, gain):
    chords, melody = ending
    section = Section(f"{THEME_CHORDS} | {chords}")
    section.melody(lead, f"{THEME} | {melody}", gain, pan=0.15)
    section.chords(pluck, ". x . x . . x -", 0.45, pan=-0.4)
    section.chords(pad, "x - - - . . . .", 0.14)
    add_rhythm(section)
    return section


def bridge():
    section = Section(BRIDGE_CHORDS)
    section.melody(flute, BRIDGE, 0.42, pan=-0.1)
    section.chords(marimba, "1 . 2 3 . 2 3 .", 0.3, pan=0.4)
    section.chords(pad, "x - - - - - - -", 0.22)
    add_rhythm(section)
    return section


def build(package):
    second = verse(ANSWER, marimba, 0.7)
    second.chords(bell, ". . . . . . . 3", 0.1, pan=0.6, transpose=24)
    last = verse(ANSWER, kalimba, 0.55)
    last.melody(flute, COUNTER, 0.2, pan=-0.25)
    sections = [verse(QUESTION, kalimba, 0.6), second, bridge(), last]
    # The pause dialog asks for this file by its name, so it is an MP3.
    save_loop(package, "music/music_gaming.mp3", perform(sections, tempo=105))
