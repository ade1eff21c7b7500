"""Measures the packaged sounds as the game decodes them. Usage: test_sound.py PACKAGE_FOLDER"""

import csv
import functools
import re
import subprocess
import sys
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
PACKAGE = Path(sys.argv[1])
RATE = 44100

# The two filters of ITU-R BS.1770 as (numerator, denominator), given for 48 kHz.
K_WEIGHTING = (
    ((1.53512486, -2.69169619, 1.19839281), (1, -1.69065929, 0.73248077)),
    ((1, -2, 1), (1, -1.99004745, 0.99007225)),
)


def read_table():
    """{name: row} of the audio table, whose first two lines are not data."""
    lines = (ROOT / "assets/tables/audio.csv").read_text().splitlines()
    return {row["Id"]: row for row in csv.DictReader(lines[2:])}


TABLE = read_table()
LOOPS = [name for name, row in TABLE.items() if row["IsLoop"] == "true"]
ONE_SHOTS = [name for name in TABLE if name not in LOOPS]


@functools.cache
def decode(name):
    """The samples of each channel, from -1 to 1."""
    path = PACKAGE / TABLE[name]["FileName"]
    if path.suffix == ".mp3":
        command = ["lame", "--quiet", "--decode", path, "-"]
    else:
        command = ["oggdec", "--quiet", "--output", "-", path]
    wav = subprocess.run(command, capture_output=True, check=True).stdout
    channels, header_size = wav[22], 44
    return np.frombuffer(wav, "<i2", offset=header_size).reshape(-1, channels).T / 32768


def loudness(sound, seconds):
    """The LUFS of a sound on two speakers, over a sliding window of that length."""
    window = round(seconds * RATE)
    count = max(sound.shape[1], 2 * window)
    padded = 1 << count.bit_length()
    z = np.exp(2j * np.pi * np.fft.rfftfreq(padded, 1 / RATE) / 48000)
    gain = np.prod([np.polyval(top, z) / np.polyval(bottom, z) for top, bottom in K_WEIGHTING], 0)
    weighted = np.fft.irfft(np.fft.rfft(sound, padded) * gain)[:, :count]
    energy = np.cumsum(2 * np.mean(weighted**2, axis=0))
    return 10 * np.log10((energy[window:] - energy[:-window]) / window + 1e-12) - 0.691


class Sounds(unittest.TestCase):
    def each(self, names, check):
        for name in names:
            with self.subTest(name):
                check(decode(name))

    def test_the_table_lists_exactly_the_packaged_files(self):
        files = [*PACKAGE.rglob("*.ogg"), *PACKAGE.rglob("*.mp3")]
        packaged = [str(path.relative_to(PACKAGE)) for path in files]
        self.assertCountEqual([row["FileName"] for row in TABLE.values()], packaged)

    def test_the_table_has_every_name_that_the_code_plays(self):
        for path in (ROOT / "src").rglob("*.cpp"):
            calls = r'\b(?:Play|PlayBackground|PlaySound)\("([^"]+)"'
            for name in re.findall(calls, path.read_text(errors="replace")):
                self.assertIn(name, TABLE.keys(), path)

    def test_every_sound_leaves_headroom_for_others(self):
        self.each(TABLE, lambda sound: self.assertLess(np.abs(sound).max(), 0.45))

    def test_a_board_wide_blast_over_the_music_does_not_clip(self):
        at_once = "clear_box throw clear_stone create tool_line tool_bomb jingtan".split()
        starts = [(name, wave * 0.4) for name in at_once for wave in range(10)]
        for cell in range(81):
            starts += [("tool_same", cell * 0.05), ("target_collect", cell * 0.05)]
        total = decode("music_gaming")[:, : 8 * RATE].copy()
        for name, seconds in starts:
            sound = decode(name)
            total[:, round(seconds * RATE) :][:, : sound.shape[1]] += sound
        self.assertLess(np.abs(total).max(), 1)

    def test_effects_are_evenly_loud(self):
        def check(sound):
            self.assertAlmostEqual(loudness(sound, 0.2).max(), -24.5, delta=6.5)

        self.each(ONE_SHOTS, check)

    def test_effects_start_and_end_in_silence(self):
        self.each(ONE_SHOTS, lambda sound: self.assertLess(np.abs(sound[:, [0, -1]]).max(), 0.01))

    def test_tunes_are_long_and_evenly_loud(self):
        def check(sound):
            self.assertGreaterEqual(sound.shape[1], 30 * RATE)
            self.assertLess(np.abs(loudness(sound, 3) + 24).max(), 3)

        self.each(LOOPS, check)

    def test_tunes_loop_without_a_click_or_a_gap(self):
        def check(sound):
            reach = RATE // 20
            seam = np.hstack([sound[:, -reach:], sound[:, :reach]])
            bends = np.abs(np.diff(seam, n=2))
            self.assertLess(bends[:, reach - 2 : reach].max(), np.percentile(bends, 99))
            levels = np.abs(seam).reshape(2, 10, -1).max(axis=2)
            self.assertGreater(levels.min(), 0.002)

        self.each(LOOPS, check)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
