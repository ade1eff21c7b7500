"""Checks that the map's road turns in round bends, so that its kerbs stay smooth.

Usage: test_road_art.py
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))
from art.world import geography  # noqa: E402  (the asset sources, beside the tests)

# The kerbs are wide lines along the road's middle. Where the middle turns much tighter than this,
# the inner kerb folds over itself into a spiky corner.
TIGHTEST_BEND = 16
REACH = 2  # Points of the road on either side of one, to measure its bend by.


def bend_radius(before, point, after):
    """Of the circle through three points."""
    cross = ((point - before).conjugate() * (after - before)).imag
    if abs(cross) < 1e-9:
        return float("inf")
    return abs(point - before) * abs(after - point) * abs(before - after) / (2 * abs(cross))


class RoadTest(unittest.TestCase):
    def test_every_bend_is_round(self):
        road = geography.ROAD
        for index in range(REACH, len(road) - REACH):
            radius = bend_radius(road[index - REACH], road[index], road[index + REACH])
            with self.subTest(at=(round(road[index].real), round(road[index].imag))):
                self.assertGreaterEqual(radius, TIGHTEST_BEND)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
