"""Pitched instruments. Each takes a MIDI number and for how long the note is held."""

from functools import cache

import numpy as np

from sound.synth import fade, hertz, mix, noise, strike, times, tone, vibrato

HIGHEST_PARTIAL = 11000  # Anything above sounds sharp.


def _struck(midi, partials, attack=0.002):
    """A body that rings in partials of (frequency ratio, strength, decay)."""
    layers = []
    for ratio, gain, decay in partials:
        frequency = ratio * hertz(midi)
        if frequency < HIGHEST_PARTIAL:
            wave = np.sin(2 * np.pi * frequency * times(5 * decay))
            layers.append(gain * strike(wave, decay, attack))
    return mix(*layers)


def _damped(sound, seconds, release):
    """Stops a string when its note is over."""
    return fade(sound[: len(times(seconds + release))], 0.001, release)


@cache
def marimba(midi, _seconds=0):
    decay = 0.2 * (523 / hertz(midi)) ** 0.5
    return _struck(midi, [(1, 1, decay), (4, 0.3, decay / 5), (9.9, 0.07, decay / 14)])


@cache
def kalimba(midi, _seconds=0):
    return _struck(midi, [(1, 1, 0.3), (2, 0.18, 0.16), (3, 0.07, 0.08), (5.9, 0.14, 0.025)])


@cache
def bell(midi, _seconds=0):
    return _struck(midi, [(1, 1, 0.33), (2, 0.22, 0.2), (2.76, 0.14, 0.09), (5.4, 0.06, 0.04)])


@cache
def chime(midi, _seconds=0):
    """A tiny bell, short enough to be rung many times a second."""
    return _struck(midi, [(1, 1, 0.07), (2.76, 0.2, 0.03)])


@cache
def woodblock(midi, _seconds=0):
    return _struck(midi, [(1, 1, 0.022), (1.58, 0.45, 0.012), (2.9, 0.25, 0.006)], attack=0.001)


@cache
def pluck(midi, seconds):
    """A nylon string, as on a ukulele."""
    partials = [(n, abs(np.sin(n * 0.75)) / n**1.1, 0.45 / n**0.8) for n in range(1, 12)]
    return _damped(_struck(midi, partials), seconds, 0.09)


@cache
def bass(midi, seconds):
    """A plucked bass with enough overtones for a small speaker."""
    partials = [(1, 1, 0.5), (2, 0.6, 0.3), (3, 0.3, 0.17), (4, 0.14, 0.1), (5, 0.06, 0.06)]
    return _damped(_struck(midi, partials, attack=0.008), seconds, 0.06)


@cache
def flute(midi, seconds):
    """A round wooden flute that slides into the note and wavers when it is held."""
    length, frequency = seconds + 0.04, hertz(midi)
    elapsed = times(length)
    scoop = 1 - 0.02 * np.exp(-elapsed / 0.02)
    waver = vibrato(5.2, 0.006 * np.clip(elapsed / 0.25 - 0.6, 0, 1), length)
    breath = 0.06 * strike(noise(frequency, 4 * frequency, length, midi), 0.08)
    body = tone(frequency * scoop * waver, (1, 0.22, 0.12, 0.03))
    return fade((body + breath) * np.exp(-elapsed / 1.6), 0.03, 0.08)


@cache
def horn(midi, seconds):
    """A toy trumpet, which gets brighter as it speaks."""
    length = seconds + 0.05
    elapsed = times(length)
    brightness = 0.6 * (1 - np.exp(-elapsed / 0.03)) * np.exp(-elapsed / 2)
    harmonics = [brightness**number for number in range(7)]
    return fade(0.7 * tone(hertz(midi) * vibrato(5.5, 0.003, length), harmonics), 0.02, 0.08)


@cache
def pad(midi, seconds):
    """A soft bed of three voices, slightly apart in pitch."""
    length = seconds + 0.3
    steady = np.full(len(times(length)), hertz(midi))
    voices = [
        gain * tone(steady * detune, (1, 0.35, 0.12))
        for detune, gain in ((0.996, 0.25), (1, 0.5), (1.0035, 0.25))
    ]
    return fade(sum(voices), 0.25, 0.4)
