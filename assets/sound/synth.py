"""The arithmetic of sound. A sound is a NumPy array of samples, and times are in seconds."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch_class(name):
    """Semitones above C of a name such as "F#"."""
    return SEMITONES[name[0]] + ACCIDENTALS[name[1:]]


def pitch(note):
    """The MIDI number of a note such as "Bb4"."""
    return pitch_class(note[:-1]) + 12 * (int(note[-1]) + 1)


def hertz(midi):
    return 440 * 2 ** ((midi - 69) / 12)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def curve(points, seconds):
    """A line through evenly spaced values, one for each sample."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(points)), points)


def glide(frequencies, seconds):
    """Like `curve`, but even to the ear: each octave takes the same time."""
    return np.exp(curve(np.log(frequencies), seconds))


def vibrato(rate, depth, seconds):
    """A factor that wavers around 1, `rate` times a second."""
    return 1 + depth * np.sin(2 * np.pi * rate * times(seconds))


def tone(frequencies, harmonics=(1,)):
    """A tone that follows a frequency for each sample, with harmonics of the given strengths."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(gain * np.sin(number * phase) for number, gain in enumerate(harmonics, 1))


def noise(low, high, seconds, seed=0):
    """Noise between two frequencies with gentle slopes, about as strong as a tone."""
    count = samples(seconds)
    frequencies = np.fft.rfftfreq(count, 1 / RATE)
    passed = frequencies**2 / (frequencies**2 + low**2 + 1e-9) / (1 + (frequencies / high) ** 4)
    white = np.random.RandomState(seed).standard_normal(count)
    band = np.fft.irfft(np.fft.rfft(white) * passed, count)
    return 0.5 * band / band.std()


def fade(sound, attack, release):
    """Eases a sound in and out, so that neither end clicks."""
    elapsed = np.arange(len(sound)) / RATE
    rise, fall = np.minimum(elapsed / attack, 1), np.minimum(elapsed[::-1] / release, 1)
    return sound * (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def strike(sound, decay, attack=0.003):
    """Makes a sound die away, to about a third in `decay` seconds."""
    elapsed = np.arange(len(sound)) / RATE
    return fade(sound * np.exp(-elapsed / decay), attack, 0.2 * elapsed[-1])


def mix(*layers):
    """Adds up layers, each a sound or a pair of a starting time and a sound."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(samples(start) + len(sound) for start, sound in timed))
    for start, sound in timed:
        total[samples(start) :][: len(sound)] += sound
    return total


def reverberate_loop(sound, wet, seconds, seed=0):
    """Puts a sound in a soft room. What rings past its end comes round to its start."""
    room = strike(noise(350, 4500, seconds, seed), seconds / 6, attack=0.03)
    room *= wet / np.sqrt(np.sum(room**2))
    count = len(sound)
    return sound + np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(room, count), count)


def reverberate(sound, wet, seconds):
    """Like `reverberate_loop`, but grows to hold the ringing."""
    # Transforms are quickest on a power of two.
    count = 1 << (len(sound) + samples(seconds)).bit_length()
    return reverberate_loop(np.pad(sound, (0, count - len(sound))), wet, seconds)
