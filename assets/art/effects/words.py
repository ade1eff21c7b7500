"""The words shown over a level: praise, the reshuffle's notice and the win bonus's banner."""

from art.board.paint import polar
from art.effects.sheet import frame as light
from art.ui.paint import box, line, mirrored, path, puffy, shadow
from kit import drawing, layout, lettering
from kit.palette import (
    BERRY, BLUE, DUSK, GOLD, GREEN, ORANGE, PURPLE, WHITE, YELLOW, darker, edge_of, lighter,
)

SHEET = "tex/word_tex"
LETTER_SIZE = 100
HALO = 7  # The white edge that lifts a word off the pieces.
ARCH = 2400  # A word's ends hang down as on a circle of this diameter.
LEAVING, END = 58, 72

PRAISES = {
    "excited": ("Great!", GREEN),
    "incredible": ("Incredible!", ORANGE),
    "amaze": ("Amazing!", BLUE),
    "sweet": ("Sweet!", BERRY),
}


def _letter(character, colour):
    """A letter and its white edge, both centred on the middle of the letter's line."""
    style = lettering.Style(lighter(colour, 0.75), colour, edge_of(colour), 0.06, 0.07)
    ink = lettering.letter(character, LETTER_SIZE, style)
    edge = drawing.outlined(ink, HALO, WHITE)
    left, top, right, bottom = edge.getbbox()
    across, down = min(left, ink.width - right), min(top, ink.height - bottom)
    cut = across, down, ink.width - across, ink.height - down
    return ink.crop(cut), edge.crop(cut)


def _places(text):
    """Where the middle of each letter goes in an arched word, and how far the letter leans."""
    widths = [lettering.width(character, LETTER_SIZE) + 3 for character in text]
    for index, width in enumerate(widths):
        x = sum(widths[:index]) + width / 2 - sum(widths) / 2
        yield x, -x * x / ARCH, x * 115 / ARCH


def _sparkle(timeline):
    """A shade and rays behind a word, and twinkles that fly out of it."""
    nodes = [layout.sprite("shade", light("glow"), tint=DUSK, scale=(8, 2.8), opacity=0),
             layout.sprite("rays", light("rays"), tint=GOLD, additive=True, scale=0)]
    timeline.track("shade", "opacity", (0, 0), (10, 230), (LEAVING, 230), (END, 0))
    timeline.track("rays", "scale", (0, 0), (16, 2.2, "quad_out"))
    timeline.track("rays", "rotation", (0, 0), (END, 50))
    timeline.track("rays", "opacity", (36, 200), (LEAVING + 6, 0))
    for index in range(12):
        name, first = f"twinkle{index}", 4 + index % 4 * 5
        x, y = polar(1, 30 * index + 15, 0, 0)
        tint = YELLOW if index % 2 else WHITE
        nodes.append(layout.sprite(name, light("twinkle"), tint=tint, scale=0))
        timeline.track(name, "position", (first, (150 * x, 30 * y)),
                       (first + 40, (300 * x, (170 - index % 3 * 25) * y), "cubic_out"))
        timeline.track(name, "scale", (first, 0), (first + 10, 0.55), (first + 40, 0, "quad_in"))
    return nodes


def praise(name, text, colour, frames):
    """The letters spring up one after another. Their pictures are added to `frames`."""
    timeline, letters = layout.Timeline(), []
    for index, (character, (x, y, lean)) in enumerate(zip(text, _places(text))):
        pictures = f"word_{name}_{ord(character)}.png", f"word_{name}_{ord(character)}_edge.png"
        frames |= zip(pictures, _letter(character, colour))
        first = round(1.5 * index)
        for picture, z in zip(pictures, (1, 0)):
            node = f"letter{index}_{z}"
            letters.append(layout.sprite(node, layout.frame(SHEET, picture), at=(x, y),
                                         rotation=lean, scale=0, z=z))
            timeline.track(node, "scale", (first, 0), (first + 8, 1.3, "quad_out"), (first + 15, 1))
            timeline.track(node, "y", (first, y - 30), (first + 8, y + 22), (first + 16, y),
                           (first + 24, y), (first + 30, y + 12), (first + 36, y),
                           ease="sine_in_out")
    timeline.track("word", "scale", (LEAVING, 1), (END, 0, "back_in"))
    children = *_sparkle(timeline), layout.node("word", children=letters)
    return layout.node("root", children=children), timeline


def _ribbon(width, height, colour):
    """A band with forked ends."""
    top, bottom = 6, height - 26
    tail = path(f"M70 {top + 16}H6L24 {height / 2 + 5}L6 {bottom + 16}H70Z")
    band = box(40, top, width - 80, bottom - top, 16)
    stitches = box(48, top + 8, width - 96, bottom - top - 17, 10)
    body = (shadow(band, 6, 3) + mirrored(puffy(tail, darker(colour, 0.2)), width)
            + puffy(band, colour) + line(stitches, WHITE, 2, 0.45))
    return drawing.svg(width, height, body)


def banner(text, width, size, colour):
    height = round(size * 2.2)
    words = lettering.words(text, size, lettering.Style(WHITE, YELLOW, edge_of(colour)))
    return drawing.placed(_ribbon(width, height, colour), words, width / 2, height / 2 - 10)


def notice(picture):
    timeline = layout.Timeline()
    timeline.track("banner", "scale", (0, 0.2), (14, 1, "back_out"), (LEAVING, 1),
                   (END, 0, "back_in"))
    timeline.track("banner", "rotation", (14, 0), (20, -3), (28, 3), (36, -2), (42, 0),
                   ease="sine_in_out")
    return layout.node("root", children=[layout.sprite("banner", picture, scale=0.2)]), timeline


def build(package):
    frames = {"word_nomorematch.png": banner("No more matches!", 610, 54, PURPLE)}
    movies = {name: praise(name, *words, frames) for name, words in PRAISES.items()}
    movies["nomorematch"] = notice(layout.frame(SHEET, "word_nomorematch.png"))
    package.sheet(SHEET, frames)
    for name, movie in movies.items():
        layout.write(package, f"csb_ui_dialog/effect_word_{name}.csb", *movie)
    package.picture("csb_ui_pic/word_bounstime.png", banner("Bonus Time!", 510, 60, BERRY))
