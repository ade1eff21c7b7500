"""Checks that the board reads at a glance, in colour and in grey, at the size the game draws it.

Usage: test_board_art.py PACKAGE_FOLDER
"""

import colorsys
import plistlib
import re
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

PACKAGE = Path(sys.argv[1])
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))
from art.board import lessons  # noqa: E402  (the asset sources, beside the tests)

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
GOALS = sheet("tex/target_tex")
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


def premultiplied(picture):
    pixels = np.asarray(picture, dtype=float) / 255
    return np.dstack((pixels[..., :3] * pixels[..., 3:], pixels[..., 3]))


def border(shape, turns):
    return GROUND[f"map_bar_{shape}_{turns}.png"]


class Border(unittest.TestCase):
    """The rim around the cells and the shadow that it casts onto the land, around the board and
    into its holes. The board puts each piece at a cell's middle or on a side's middle, reaching
    out into a corner or away from the cells."""

    def test_a_hole_of_one_cell_is_shaded_all_round_and_shows_the_land_in_its_middle(self):
        # Its four corners, as the board puts them, over the palest land there is.
        hole = Image.new("RGBA", (128, 128), "white")
        for turns, corner in enumerate(((0, 0), (64, 0), (64, 64), (0, 64))):
            hole.alpha_composite(border("inner", turns), corner)
        lightness = grey(at_cell_size(hole))
        inside_the_rim = [lightness[9:12, 12:39], lightness[39:42, 12:39],
                          lightness[12:39, 9:12], lightness[12:39, 39:42]]
        for side, band in zip(("top", "bottom", "left", "right"), inside_the_rim):
            with self.subTest(side=side):
                self.assertLess(band.mean(), 0.5)
        middle = lightness[23:28, 23:28].mean()
        self.assertGreater(middle - max(band.mean() for band in inside_the_rim), 0.3)

    def test_the_pieces_meet_without_a_seam(self):
        line, outer, inner = (premultiplied(border(shape, 0))
                              for shape in ("line", "outer", "inner"))
        reach = line.shape[1]
        # Below a corner of the board, the left side's lower half.
        self.assertLess(np.abs(outer[-1, :reach] - line[0]).max(), 3 / 255)
        # Below the upper left corner of a hole, the right side of the cell left of it, and
        # nothing beyond that side's reach.
        right_side = premultiplied(border("line", 2))
        self.assertLess(np.abs(inner[-1, :reach] - right_side[0]).max(), 3 / 255)
        self.assertEqual(inner[-1, reach:].max(initial=0), 0)

    def test_no_cell_is_shaded(self):
        # A corner piece lies over a quarter of its own cell, whose very corner the rim rounds off.
        for turns in range(4):
            with self.subTest(corner=turns):
                corner = np.asarray(border("outer", turns).getchannel("A"))
                quarter = np.rot90(corner, turns)[-64:, -64:]
                self.assertEqual(quarter[2:, 20:].max(), 0)
                self.assertEqual(quarter[20:, 2:].max(), 0)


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


class Goals(unittest.TestCase):
    # The top bar shows a goal's 128 px picture at a quarter of its size, the goals' list before a
    # level at about a half.
    TOP_BAR = 32
    LIST = 64
    # Specials of every colour count towards these, and the board's pictures of those specials.
    OF_ANY_COLOUR = {"line": "row", "bomb": "bomb"}
    PAIRS_OF_ANY_COLOUR = ("line_line", "bomb_bomb", "bomb_line", "same_line", "same_bomb")
    SHARE_SEEN = 0.012

    @staticmethod
    def at_size(picture, size):
        """As the game shows it, on a neutral ground."""
        ground = Image.new("RGBA", picture.size, (128, 128, 128, 255))
        ground.alpha_composite(picture)
        return np.asarray(ground.convert("RGB").resize((size, size), Image.LANCZOS),
                          dtype=float) / 255

    @staticmethod
    def colour_shares(pixels):
        """How much of the pixels has the hue of each piece."""
        hues = [mean_hue_and_saturation(at_cell_size(BOARD[f"f{colour}.png"]))[0]
                for colour in COLOURS]
        hsv = np.array([colorsys.rgb_to_hsv(*pixel) for pixel in pixels.reshape(-1, 3)])
        vivid = hsv[hsv[:, 1] > 0.35][:, 0]
        return [sum(hue_distance(hue, pixel_hue) < 0.035 for pixel_hue in vivid) / len(hsv)
                for hue in hues]

    def test_a_special_of_any_colour_looks_like_the_boards_and_not_like_the_rainbow(self):
        size = self.TOP_BAR
        # Outside the corner that says "of any colour".
        mask = np.ones((size, size), bool)
        mask[:size // 2, size // 2:] = False
        rainbow = self.at_size(BOARD["same.png"], size)
        for goal, frame in self.OF_ANY_COLOUR.items():
            with self.subTest(goal=goal):
                picture = self.at_size(GOALS[f"target_{goal}.png"], size)
                nearest = min(np.abs(picture - self.at_size(BOARD[f"{frame}{colour}.png"], size))
                              [mask].mean() for colour in COLOURS)
                self.assertLess(nearest, 0.65 * np.abs(picture - rainbow)[mask].mean())

    def test_only_the_rainbow_piece_shows_every_colour(self):
        for goal in ("same", *self.OF_ANY_COLOUR, *self.PAIRS_OF_ANY_COLOUR):
            with self.subTest(goal=goal):
                picture = self.at_size(GOALS[f"target_{goal}.png"], self.TOP_BAR)
                seen = sum(share > self.SHARE_SEEN for share in self.colour_shares(picture))
                if goal.startswith("same"):  # Alone or in a pair, the rainbow piece shows whole.
                    self.assertEqual(seen, len(COLOURS))
                else:
                    self.assertLess(seen, len(COLOURS))

    def test_a_special_of_any_colour_says_so_in_a_corner_of_colours(self):
        size = self.LIST
        for goal in (*self.OF_ANY_COLOUR, *self.PAIRS_OF_ANY_COLOUR):
            with self.subTest(goal=goal):
                corner = self.at_size(GOALS[f"target_{goal}.png"], size)[:size // 3, -size // 3:]
                seen = sum(share > self.SHARE_SEEN for share in self.colour_shares(corner))
                self.assertGreaterEqual(seen, 3)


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


# The level texts are read as the game reads them: `PF::key`, `PF::key_format`, `PF::to_int` and
# `PF::parse_matrix`.

def key(text, name):
    """The text between the first two records of a name; empty when there are not two."""
    tag = f"[{name}]"
    start = text.find(tag)
    end = text.find(tag, start + len(tag)) if start >= 0 else -1
    return text[start + len(tag):end] if end >= 0 else ""


def key_format(text, name):
    """The value with LF line ends and no tabs, blanks or empty lines, one line end dropped at
    each end."""
    value = key(text, name).replace("\r\n", "\n").replace("\t", "").replace(" ", "")
    return re.sub(r"\n\n+", "\n", value).removeprefix("\n").removesuffix("\n")


def whole(text):
    """The number that leading white space, a sign and digits make, as strtol reads it; else 0."""
    found = re.match(r"[ \t\n\v\f\r]*([+-]?\d+)", text)
    return int(found.group(1)) if found else 0


def count(text, name, fewest, most=64):
    """A board's rows, columns or colours, held to what the game allows."""
    return min(max(whole(key(text, name)), fewest), most)


def matrix(text, rows, columns, separator, fill):
    """Row 0 is the last non-empty line, the row above it the line before, and so on; a short or
    missing row keeps `fill` where it has no value. Without a separator each character is one."""
    lines = [line for line in text.replace("\r\n", "\n").split("\n") if line]
    grid = [[fill] * columns for _ in range(rows)]
    for row in grid[:len(lines)]:
        values = lines.pop().split(separator) if separator else list(lines.pop())
        row[:len(values[:columns])] = values[:columns]
    return grid


def points(text, rows, columns):
    """The cells that lines of a row and a column name, where they lie on the board."""
    cells = []
    for line in text.split("\n"):
        fields = line.split(",")
        if len(fields) >= 2:
            cell = whole(fields[0]), whole(fields[1])
            if 0 <= cell[0] < rows and 0 <= cell[1] < columns:
                cells.append(cell)
    return cells


class LevelText(unittest.TestCase):
    """Reads what the game reads."""

    def test_values_are_formatted_and_matrices_end_in_row_0(self):
        text = "[n] 7x[n][m]\r\n\t1, 2,9\r\n\r\n\r\n3,4\r\n 5 \r\n[m][open]1"
        self.assertEqual(key(text, "n"), " 7x")
        self.assertEqual(whole(key(text, "n")), 7)
        self.assertEqual(whole("x7"), 0)
        self.assertEqual(key(text, "open"), "")
        self.assertEqual(key_format(text, "m"), "1,2,9\n3,4\n5")
        self.assertEqual(matrix(key_format(text, "m"), 2, 2, ",", "*"), [["5", "*"], ["3", "4"]])
        self.assertEqual(matrix("10\n\n01", 3, 3, "", "0"),
                         [["0", "1", "0"], ["1", "0", "0"], ["0", "0", "0"]])
        self.assertEqual(points("1,2\n9,0\n3\n 2,1,x", 4, 4), [(1, 2), (2, 1)])


SPECIALS = {1: "row", 2: "col", 4: "bomb"}
BOOSTER_NAMES = "hammer,cross,same,reset,exchange"  # A name is any part of this.


def piece_on(symbols, tools, row, column):
    """The frame of the piece that a level fixes on a cell, or None where chance picks it."""
    symbol = symbols[row][column]
    tool = whole(tools[row][column])
    if tool == 7:
        return "wheel"
    if symbol == "8":
        return "same"
    if not symbol.isdigit():
        return None
    return f"{SPECIALS.get(tool, 'f')}{symbol}"


def colour_of(frame):
    found = re.fullmatch(r"(?:f|row|col|bomb)(\d)", frame)
    return found and int(found.group(1))


def is_special(frame):
    return frame in ("same", "wheel") or re.fullmatch(r"(row|col|bomb)\d", frame) is not None


class Lessons(unittest.TestCase):
    """A lesson's picture shows the pieces that its board puts on the cells it lights up."""

    @staticmethod
    def guided():
        """(level, lesson, frames of the pieces on its cells, colours the level plays with, and
        whether a layout beside the level text may put other pieces there)."""
        for path in sorted((PACKAGE / "screen").glob("level_???")):
            text = path.read_text()
            help_section = key(text, "help")
            picture = key_format(help_section, "help_png_begin")
            lit_text = key_format(help_section, "help_screen")
            # The game shows a lesson's picture only with lit cells, and a picture to show before
            # play in its place.
            shown = (len(picture) >= 5 and len(lit_text) >= 11
                     and len(key_format(help_section, "help_png_before")) < 5)
            if not shown or not picture.startswith("lesson/"):
                continue
            rows, columns = count(text, "row_count", 4), count(text, "column_count", 3)
            screen = key(text, "screen")
            symbols = matrix(key_format(screen, "symbol"), rows, columns, ",", "*")
            tools = matrix(key_format(screen, "tool"), rows, columns, ",", "0")
            booster_cells = []
            if key_format(help_section, "helping_magic_gaming") in BOOSTER_NAMES:
                booster_cells = points(key_format(help_section, "helping_magic_gaming_points"),
                                       rows, columns)
            lit = matrix(lit_text, rows, columns, "", "0")
            cells = booster_cells or [(row, column) for row, line in enumerate(lit)
                                      for column, mark in enumerate(line) if whole(mark) == 1]
            yield (path.name, Path(picture).stem,
                   [piece_on(symbols, tools, *cell) for cell in cells],
                   count(text, "color_count", 3, 8),
                   (PACKAGE / "screen" / f"{path.name}_standard1.tmx").exists())

    def test_the_pieces_of_a_guided_lesson_are_those_of_its_cells(self):
        seen = 0
        for level, lesson, on_cells, colours, laid_out in self.guided():
            seen += 1
            with self.subTest(level=level, lesson=lesson):
                self.assertFalse(laid_out, "the pieces of its layout are not read here")
                strip = lessons.GUIDED[lesson][0].split()
                before = strip[:strip.index("gives")] if "gives" in strip else strip
                shown = [frame for icon in strip for frame in lessons.pieces(icon)]
                shown_first = [frame for icon in before for frame in lessons.pieces(icon)]
                pictured = {colour_of(frame) for frame in shown} - {None}
                self.assertLess(max(pictured, default=0), colours)
                if not on_cells:
                    continue  # A shuffle has no cell to show.
                self.assertNotIn(None, on_cells, "a lesson's cell is left to chance")
                self.assertLessEqual(pictured, {colour_of(frame) for frame in on_cells})
                for frame in shown_first:
                    if is_special(frame):
                        self.assertIn(frame, on_cells)
                for frame in on_cells:
                    if is_special(frame):
                        self.assertIn(frame, shown)
        self.assertGreater(seen, 10)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
