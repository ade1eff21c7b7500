"""The tune of the home screen and the map: a swinging stroll in F major, in the form A A B A."""

from sound.foley import brush, kick, shaker
from sound.instruments import bass, bell, flute, kalimba, marimba, pad, pluck
from sound.score import Section, perform
from sound.studio import save_loop

THEME_CHORDS = "F | Am | Bb | C | F | Dm"
THEME = """C5 - F5 G5 A5 - F5 . | E5 - A5 -   C6 - A5 . | D6 - C6 Bb5 A5 - G5 F5 |
           G5 - -  -  .  E5 D5 . | C5 - F5 G5 A5 - F5 . | D5 - F5 -   A5 - D6 ."""

# The theme's two endings, as chords and melody: one asks and one answers.
QUESTION = ("Gm | C7", "Bb5 - A5 G5 D5 - F5 - | G5 - - - . . . .")
ANSWER = ("Gm C7 | F", "Bb5 - G5 - E5 - G5 - | F5 - - - . . . .")

BRIDGE_CHORDS = "Bb | C | Am | Dm | Gm | F | G7 | C7"
BRIDGE = """D6 - - C6 Bb5 - F5 - | C6  - - Bb5 G5 - E5 - | E5 A5 C6 - E6 - C6 - |
            D6 - A5 - -   - .  . | Bb5 - - A5  G5 - D5 - | A5 -  - G5 F5 - C5 - |
            D5 F5 G5 - B5 - D6 - | C6  - Bb5 - G5 - E5 -"""


def verse(ending, *leads):
    """The theme over a ukulele and a two-beat bass. Each lead is an instrument and its gain."""
    chords, melody = ending
    section = Section(f"{THEME_CHORDS} | {chords}")
    for instrument, gain in leads:
        section.melody(instrument, f"{THEME} | {melody}", gain, pan=0.1)
    section.chords(pluck, ". . x - . x x -", 0.6, pan=-0.4)
    section.bass(bass, "1 - - . 5 - - .", 0.48)
    section.drum(kick(), "X . . . x . . .", 0.4)
    section.drum(brush(), ". . X . . . X x", 0.3, pan=0.25)
    section.drum(shaker(), "X x X x X x X x", 0.3, pan=0.55)
    return section


def bridge():
    section = Section(BRIDGE_CHORDS)
    section.melody(bell, BRIDGE, 0.42, pan=0.2)
    section.melody(flute, BRIDGE, 0.36, pan=-0.1, transpose=-12)
    section.chords(pad, "x - - - - - - -", 0.3)
    section.chords(pluck, "1 2 3 2 1 2 3 2", 0.4, pan=-0.45)
    section.bass(bass, "1 - - . 3 - 5 -", 0.44)
    section.drum(brush(), ". . x . . . X .", 0.22, pan=0.25)
    section.drum(shaker(), "X . X x X . X x", 0.25, pan=0.55)
    return section


def build(package):
    second = verse(ANSWER, (flute, 0.48))
    second.chords(kalimba, ". 3 . 2 . . 1 .", 0.2, pan=0.5, transpose=5)
    last = verse(ANSWER, (flute, 0.34), (marimba, 0.42))
    last.chords(pad, "x - - - - - - -", 0.2)
    sections = [verse(QUESTION, (marimba, 0.9)), second, bridge(), last]
    save_loop(package, "music/music_menu.ogg", perform(sections, tempo=120, swing=0.26))
