"""Sounds without a written pitch: pops, whooshes, crumbs and drums. Frequencies are in hertz."""

import numpy as np

from sound.instruments import chime
from sound.synth import fade, glide, mix, noise, pitch, strike, times, tone, vibrato

PENTATONIC = [pitch(note) for note in "C6 D6 E6 G6 A6 C7 D7 E7 G7".split()]


def pop(start, end, seconds=0.09):
    """A bubble: rising when it bursts, falling when it sinks."""
    return strike(tone(glide([start, end, end], seconds), (1, 0.12)), seconds / 3.5)


def slide(frequencies, seconds, wobble=0.0):
    """A slide whistle."""
    path = glide(frequencies, seconds) * vibrato(14, wobble, seconds)
    return fade(tone(path, (1, 0.2, 0.08)), 0.02, seconds / 2)


def boing(start, end, seconds):
    """A rubber spring."""
    path = glide([start, end], seconds) * vibrato(19, 0.07, seconds)
    return strike(tone(path, (1, 0.45, 0.2, 0.08)), seconds / 3, attack=0.006)


def whoosh(frequencies, seconds, peak=0.4):
    """Air rushing through the frequencies, strongest at the fraction `peak` of its length."""
    path = glide(frequencies, seconds)
    bands = [
        gain * noise(0, 260 * ratio, seconds, seed) * tone(path * ratio)
        for seed, (ratio, gain) in enumerate(((1, 1), (1.5, 0.6), (2.3, 0.3)))
    ]
    return fade(sum(bands), peak * seconds, (1 - peak) * seconds)


def puff(low, high, seconds, seed=0):
    """A burst of noise."""
    return strike(noise(low, high, seconds, seed), seconds / 4, attack=0.002)


def thump(start, end, seconds):
    """A soft drum whose pitch drops at once."""
    path = end + (start - end) * np.exp(-8 * times(seconds) / seconds)
    return strike(tone(path, (1, 0.3, 0.1)), seconds / 4)


def crumbs(low, high, count, seconds):
    """Bits that break off and fall, ever fewer and fainter."""
    random = np.random.RandomState(count)
    layers = []
    for index in range(count):
        progress = (index + random.uniform(0, 0.7)) / count
        size = random.uniform(0.7, 1.3)
        bit = puff(low * size, high * size, 0.035, seed=index)
        layers.append((seconds * progress**1.5, (1 - 0.8 * progress) * bit))
    return mix(*layers)


def sparkle(count, seconds, seed=0):
    """Glitter, in notes that agree with the music."""
    notes = np.random.RandomState(seed).permutation(PENTATONIC[2:])
    layers = []
    for index in range(count):
        progress = index / count
        layers.append((seconds * progress, (1 - 0.75 * progress) * chime(notes[index % 7])))
    return mix(*layers)


def kick():
    return thump(150, 62, 0.2)


def brush():
    return strike(noise(1200, 5500, 0.2, seed=1), 0.05, attack=0.008)


def shaker():
    return strike(noise(5000, 8500, 0.09, seed=2), 0.02, attack=0.014)


def bongo(frequency):
    return mix(thump(1.3 * frequency, frequency, 0.16), 0.2 * puff(900, 3000, 0.02))
