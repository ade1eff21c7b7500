"""A small cartoon voice: the harmonics of a gliding pitch, shaped by the formants of vowels."""

import numpy as np

from sound.synth import curve, fade, glide, mix, noise, tone, vibrato

# The three lowest resonances of a child's mouth, in hertz. "m" is a hum through closed lips.
FORMANTS = {
    "a": (1000, 1550, 3300),
    "e": (680, 2400, 3400),
    "i": (420, 3000, 3700),
    "o": (640, 1050, 3200),
    "u": (430, 900, 3100),
    "m": (300, 1300, 2600),
}
BANDWIDTHS = (260, 300, 420)
HARMONICS = 12
BREATH_SECONDS = 0.035


def _resonance(frequency, formants):
    """How strongly the mouth passes a frequency."""
    gain = 1
    for formant, width in zip(formants, BANDWIDTHS):
        gain = gain * formant**2 / np.hypot(formant**2 - frequency**2, width * frequency)
    return gain


def say(letters, pitches, seconds, tremble=0.012):
    """One syllable that glides through vowels and pitches; a leading "h" adds a breath."""
    vowels = letters.removeprefix("h")
    tracks = zip(*(FORMANTS[vowel] for vowel in vowels))
    formants = [curve(track, seconds) for track in tracks]
    jitter = 1 + 0.008 * noise(0, 40, seconds, seed=pitches[0])
    path = glide(pitches, seconds) * vibrato(8, tremble, seconds) * jitter

    gains = np.array([_resonance(n * path, formants) / n**0.7 for n in range(1, HARMONICS + 1)])
    gains /= np.sqrt(np.sum(gains**2, axis=0))
    voiced = fade(tone(path, gains), 0.025, 0.45 * seconds)
    if vowels == letters:
        return voiced

    first, second, _ = FORMANTS[vowels[0]]
    breath = fade(noise(first, 1.5 * second, 3 * BREATH_SECONDS), BREATH_SECONDS, 0.06)
    return mix(0.22 * breath, (BREATH_SECONDS, voiced))
