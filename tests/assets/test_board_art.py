"""Checks that the board reads at a glance, in colour and in grey, at the size the game draws it.

Usage: test_board_art.py PACKAGE_FOLDER
"""

import colorsys
import plistlib
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

PACKAGE = Path(sys.argv[1])
COLOURS = range(6)
CELL = 51  # Pixels of a cell on a board of nine columns.
SCORE_SCALE = 0.6  # Of the rising score's digit strip.


def sheet(name):
    """{frame: RGBA picture} of a sheet of the package."""
    folder = PACKAGE / Path(name).parent
    with open(PACKAGE / f"{name}.plist", "rb") as file:
        listing = plistlib.load(file)
    texture = Image.open(folder / listing["texture"]).convert("RGBA")
    return {frame: texture.crop((x, y, x + width, y + height))
            for frame, (x, y, width, height) in listing["frames"].items()}


BOARD = sheet("tex/board_tex")
GROUND = sheet("tex/map_tex")
CELLS = [GROUND[f"map_cell_{number}.png"] for number in (1, 2)]


def at_cell_size(picture):
    return picture.resize((CELL, CELL), Image.LANCZOS)


def on(background, *layers):
    """The layers drawn at cell size, in order, over a cell's square."""
    result = at_cell_size(background)
    for layer in layers:
        result.alpha_composite(at_cell_size(layer))
    return result


def grey(picture):
    """Lightness from 0 to 1, as a grey print or a colour-blind eye would see it."""
    return np.asarray(picture.convert("L"), dtype=float) / 255


def opaque(picture, threshold=0.9):
    return np.asarray(picture.getchannel("A"), dtype=float) / 255 >= threshold


def mean_hue_and_saturation(picture):
    """Of the opaque pixels, with hue as an angle averaged on the circle."""
    pixels = np.asarray(picture.convert("RGB"), dtype=float)[opaque(picture)] / 255
    hsv = np.array([colorsys.rgb_to_hsv(*pixel) for pixel in pixels])
    angles = hsv[:, 0] * 2 * np.pi
    weights = hsv[:, 1]
    hue = np.angle(np.sum(weights * np.exp(1j * angles))) / (2 * np.pi) % 1
    return hue, hsv[:, 1].mean()


def hue_distance(first, second):
    distance = abs(first - second) % 1
    return min(distance, 1 - distance)


class Cells(unittest.TestCase):
    def test_no_land_shows_through_a_cell(self):
        for picture in CELLS:
            self.assertTrue(opaque(picture, 1).all())


class Pieces(unittest.TestCase):
    def test_a_line_piece_keeps_its_fruits_colour(self):
        for colour in COLOURS:
            plain = mean_hue_and_saturation(at_cell_size(BOARD[f"f{colour}.png"]))
            for kind in ("row", "col"):
                with self.subTest(colour=colour, kind=kind):
                    striped = mean_hue_and_saturation(at_cell_size(BOARD[f"{kind}{colour}.png"]))
                    self.assertLess(hue_distance(plain[0], striped[0]), 0.04)
                    self.assertGreater(striped[1], 0.73 * plain[1])

    def test_no_jelly_one_layer_and_two_differ_in_grey_around_any_piece(self):
        # Where no plain piece covers the jelly, which is where it shows.
        covered = np.logical_or.reduce(
            [opaque(at_cell_size(BOARD[f"f{colour}.png"]), 0.1) for colour in COLOURS])
        showing = opaque(at_cell_size(BOARD["jelly1.png"]), 0.5) & ~covered
        for cell in CELLS:
            bare, one, two = (
                np.median(grey(on(cell, *layers))[showing])
                for layers in ((), (BOARD["jelly1.png"],), (BOARD["jelly2.png"],)))
            self.assertGreater(min(abs(one - two), abs(one - bare), abs(two - bare)), 0.12)


def inside(mask):
    """The pixels of a mask whose four neighbours are in it too."""
    kept = mask.copy()
    kept[1:, :] &= mask[:-1, :]
    kept[:-1, :] &= mask[1:, :]
    kept[:, 1:] &= mask[:, :-1]
    kept[:, :-1] &= mask[:, 1:]
    return kept


class RisingScores(unittest.TestCase):
    """A score rises from every cell that a clear empties, over pieces, cells and flashes.

    It reads on all of them when a dark rim parts it from light things and a light core from dark
    ones, both still there at the size that the board draws it.
    """

    def test_a_score_has_a_dark_rim_and_a_light_core_at_its_drawn_size(self):
        palest_piece = max(grey(at_cell_size(BOARD[f"f{colour}.png"]))[
            opaque(at_cell_size(BOARD[f"f{colour}.png"]))].mean() for colour in COLOURS)
        darkest_cell = min(grey(picture).mean() for picture in CELLS)
        for colour in COLOURS:
            with self.subTest(style=colour):
                strip = Image.open(PACKAGE / f"pic_number/number_score{colour}.png")
                width, height = strip.size
                small = strip.convert("RGBA").resize(
                    (round(width * SCORE_SCALE), round(height * SCORE_SCALE)), Image.LANCZOS)
                ink = opaque(small, 0.5)
                rim, core = ink & ~inside(ink), inside(inside(inside(ink)))
                lightness = grey(small.convert("RGB"))
                self.assertGreater(palest_piece - lightness[rim].mean(), 0.5)
                self.assertGreater(lightness[core].mean() - darkest_cell, 0.4)


class Blasts(unittest.TestCase):
    def test_a_line_blast_lets_the_scores_of_its_cells_show_through(self):
        beam = np.asarray(sheet("tex/effect_tex")["effect_beam.png"].getchannel("A")) / 255
        self.assertLess(beam.max(), 0.85)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
