"""Reads scores.

A score is a row of steps of equal length: "C5" plays a note, "C5+E5" several, "-" holds what is
playing and "." rests. In a song a step is an eighth note and "|" stands between bars.
"""

import re

import numpy as np

from sound.synth import mix, pitch, pitch_class, reverberate_loop, samples

STEPS_PER_BAR = 8
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
LOWEST_CHORD_NOTE = pitch("G3")
LOWEST_BASS_NOTE = pitch("E2")
STRUM_SECONDS = 0.011  # From one string to the next.
ROOM_SECONDS = 1.5


def events(score):
    """Each thing played, as [first step, steps held, its text]."""
    found = []
    for step, text in enumerate(score.replace("|", " ").split()):
        if text == "-":
            found[-1][1] += 1
        elif text != ".":
            found.append([step, 1, text])
    return found


def phrase(instrument, score, step_seconds):
    """A few notes as one sound."""
    layers = []
    for step, held, text in events(score):
        notes = text.split("+")
        for note in notes:
            sound = instrument(pitch(note), held * step_seconds) / len(notes) ** 0.5
            layers.append((step * step_seconds, sound))
    return mix(*layers)


def _at_or_above(lowest, semitone):
    return lowest + (semitone - lowest) % 12


def _read_chord(name):
    """The semitones above C of a chord such as "F#m", root first."""
    root, shape = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
    return [pitch_class(root) + interval for interval in CHORD_SHAPES[shape]]


class Section:
    """Some bars of a song, and the parts that play in them.

    `chords` has one name for each bar, or two for its halves. Patterns last a bar and repeat. `pan`
    runs from -1 on the left to 1 on the right.
    """

    def __init__(self, chords):
        self.bars = [[_read_chord(name) for name in bar.split()] for bar in chords.split("|")]
        self.notes = []  # Of (step, steps held, render, gain, pan); render takes the seconds held.

    def melody(self, instrument, score, gain, pan=0.0, transpose=0):
        lengths = [len(bar.split()) for bar in score.split("|")]
        if lengths != [STEPS_PER_BAR] * len(self.bars):
            raise ValueError(f"the melody does not fit the bars: {score}")
        for step, held, note in events(score):
            self._play(instrument, [pitch(note) + transpose], step, held, gain, pan)

    def chords(self, instrument, pattern, gain, pan=0.0, transpose=0):
        """In the pattern "x" strums the chord and 1, 2, 3 pick its notes from below."""
        for step, held, text, chord in self._repeat(pattern):
            lowest = LOWEST_CHORD_NOTE + transpose
            notes = sorted(_at_or_above(lowest, semitone) for semitone in chord)
            played = notes if text == "x" else [notes[int(text) - 1]]
            self._play(instrument, played, step, held, gain, pan)

    def bass(self, instrument, pattern, gain):
        """In the pattern 1, 3 and 5 are the chord's root, third and fifth."""
        for step, held, text, chord in self._repeat(pattern):
            note = _at_or_above(LOWEST_BASS_NOTE, chord[int(text) // 2])
            self._play(instrument, [note], step, held, gain, 0.0)

    def drum(self, sound, pattern, gain, pan=0.0):
        """In the pattern "X" is a full stroke and "x" a light one."""
        for step, held, text, _ in self._repeat(pattern):
            stroke = gain if text == "X" else gain / 2
            self.notes.append((step, held, lambda _: sound, stroke, pan))

    def _repeat(self, pattern):
        """The pattern's events in every bar, each with the chord of its moment."""
        for index, chords in enumerate(self.bars):
            for step, held, text in events(pattern):
                chord = chords[step * len(chords) // STEPS_PER_BAR]
                yield index * STEPS_PER_BAR + step, held, text, chord

    def _play(self, instrument, pitches, step, held, gain, pan):
        def render(seconds):
            strings = [instrument(midi, seconds) for midi in pitches]
            return mix(*((index * STRUM_SECONDS, sound) for index, sound in enumerate(strings)))

        self.notes.append((step, held, render, gain / len(pitches) ** 0.5, pan))


def perform(sections, tempo, swing=0.0):
    """The sections as a stereo loop. `swing` is how late off-beats come, as a part of a step."""
    step_seconds = 30 / tempo
    length = samples(sum(len(part.bars) for part in sections) * STEPS_PER_BAR * step_seconds)
    sides = np.zeros((2, length + samples(4)))
    touch = np.random.RandomState(0)

    def moment(step):
        return (step + swing * (step % 2)) * step_seconds

    first_step = 0
    for section in sections:
        for step, held, render, gain, pan in section.notes:
            sound = render(round(moment(step + held) - moment(step), 3))
            balance = np.sqrt([1 - pan, 1 + pan]) * gain * touch.uniform(0.88, 1)
            start = samples(moment(first_step + step))
            sides[:, start : start + len(sound)] += np.outer(balance, sound)
        first_step += len(section.bars) * STEPS_PER_BAR

    # The last notes ring on into the first bar.
    loop, overhang = sides[:, :length], sides[:, length:]
    loop[:, : overhang.shape[1]] += overhang
    return np.array([reverberate_loop(loop[side], 0.28, ROOM_SECONDS, side) for side in (0, 1)])
