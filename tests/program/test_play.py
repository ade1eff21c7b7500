"""Checks that ./play --help prints its usage at once, installing and building nothing.

Usage: test_play.py PLAY GAME
"""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PLAY, GAME = sys.argv[1:3]


def usage_lines(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=30,
                          check=True).stdout.splitlines()


class Help(unittest.TestCase):
    def test_help_prints_the_usage_and_does_nothing_else(self):
        with tempfile.TemporaryDirectory() as folder:
            called = Path(folder) / "called"
            # What would install or build notes that it was called, and fails.
            for name in ("cmake", "ninja", "dpkg-query", "apt-get", "sudo"):
                stub = Path(folder) / name
                stub.write_text(f"#!/bin/sh\necho {name} >> '{called}'\nexit 1\n")
                stub.chmod(0o755)
            environment = dict(os.environ, PATH=f"{folder}:{os.environ['PATH']}")
            for arguments in (["--help"], ["--build", "--help"], ["--size", "480x800", "--help"]):
                with self.subTest(arguments=arguments):
                    done = subprocess.run(["bash", PLAY, *arguments], env=environment,
                                          capture_output=True, text=True, timeout=30)
                    self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
                    self.assertTrue(done.stdout.startswith("usage: ./play"), done.stdout)
                    self.assertFalse(called.exists(), "it ran what it should not")

    def test_the_usage_gives_the_options_of_the_game_in_its_own_words(self):
        play = usage_lines("bash", PLAY, "--help")
        options = [line for line in usage_lines(GAME, "--help")
                   if line.startswith("  --") and not line.startswith("  --help")]
        self.assertGreater(len(options), 2)
        for line in options:
            self.assertIn(line, play)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
