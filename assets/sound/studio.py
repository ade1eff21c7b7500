"""Brings sounds to an even loudness and encodes them into the package."""

import io
import subprocess
import wave

import numpy as np

from sound.synth import RATE, fade, reverberate, samples

# Loudness in LUFS: of a tune as a whole, and of an effect in its loudest moment. The levels leave
# room for a busy board to sound over the music without clipping.
MUSIC = -24
FAINT = -30
SOFT = -25
NORMAL = -22
BIG = -19

MOMENT_SECONDS = 0.2
PEAK_CEILING = 0.4
INAUDIBLE = 0.003  # As a part of the peak.

# Each reads a WAV file from its input and writes to the path that follows.
ENCODERS = {
    ".mp3": "lame --quiet -V 3 -q 5 -".split(),
    ".ogg": "oggenc --quiet --quality 4 --serial 1 - --output".split(),
}


def _heard_power(sound):
    """The power of each sample, weighted as the ear does: less for rumble, more for treble."""
    squares = np.fft.rfftfreq(sound.shape[-1], 1 / RATE) ** 2
    weights = squares / (squares + 38**2) * np.sqrt(1 + 1.51 * squares / (squares + 1600**2))
    return np.fft.irfft(np.fft.rfft(sound) * weights, sound.shape[-1]) ** 2


def _levelled(sound, power, loudness):
    """Scales a sound of the given power on each of two speakers, as far as its peak allows."""
    gain = np.sqrt(10 ** ((loudness + 0.691) / 10) / (2 * power))
    return sound * min(gain, PEAK_CEILING / np.abs(sound).max())


def _encode(package, name, channels):
    content = io.BytesIO()
    with wave.open(content, "wb") as wav:
        wav.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        wav.writeframes(np.round(channels.T * 32767).astype("<i2").tobytes())
    path = package.path(name)
    subprocess.run([*ENCODERS[path.suffix], path], input=content.getvalue(), check=True)


def save_sound(package, name, sound, loudness, wet=0.16):
    """Saves a sound that plays once, in a small room."""
    sound = reverberate(sound, wet, 0.7)
    window = samples(MOMENT_SECONDS)
    energy = np.cumsum(np.pad(_heard_power(sound), (window, 0)))
    sound = _levelled(sound, np.max(energy[window:] - energy[:-window]) / window, loudness)

    audible = np.flatnonzero(np.abs(sound) > INAUDIBLE * np.abs(sound).max())
    _encode(package, name, fade(sound[: audible[-1]], 0.001, 0.05)[np.newaxis])


def save_effects(package, folder, effects):
    """Saves {name: (loudness, layered sound)} as folder/name.ogg."""
    for name, (loudness, sound) in effects.items():
        save_sound(package, f"{folder}/{name}.ogg", sound, loudness)


def save_loop(package, name, stereo):
    _encode(package, name, _levelled(stereo, _heard_power(stereo).mean(), MUSIC))
