"""The four pages on how to play, illustrated with the board's own pictures."""

from art.ui.boosters import CAPTIONS
from kit import layout, palette, ui

CELL = 84
TIMER_NUMBER = (17, -17)
SWAP_FRAMES = 210


def piece(frame, size, name="", **options):
    return layout.image(name, layout.frame("tex/board_tex", f"{frame}.png"), size=(size, size),
                        **options)


def words(title, sentence, width, at):
    """A heading over a sentence, on a card."""
    return ui.group("", [ui.heading(title, 28, at=(0, 35)),
                         ui.text(sentence, 24, box=(width, 60), at=(0, -12))], at=at)


def cards(rows, height=128):
    """One card for each list of pieces, from the top of the page down."""
    return [ui.card((496, height - 4), pieces, at=(0, 250 - height * (index + 0.5)))
            for index, pieces in enumerate(rows)]


def swap_movie():
    """A hand swaps two pieces, and the three in a row go."""
    colours = ((2, 3, 0, 4, 1), (1, 0, 2, 0, 3), (3, 4, 1, 2, 4))
    pieces = [piece(f"f{colour}", CELL - 6, f"piece_{row}_{column}",
                    at=((column - 2) * CELL, (1 - row) * CELL))
              for row, line in enumerate(colours) for column, colour in enumerate(line)]
    hand = ui.group("hand", [ui.icon("hand", 92, at=(8, -44))])

    movie = layout.Timeline(SWAP_FRAMES)
    for name, start, end in (("piece_0_2", CELL, 0), ("piece_1_2", 0, CELL), ("hand", CELL, 0)):
        movie.track(name, "y", (50, start), (76, end, "sine_in_out"), (180, start, "step"))
    for name in ("piece_1_1", "piece_0_2", "piece_1_3"):
        movie.track(name, "scale", (90, 1), (112, 1.25, "sine_out"), (128, 0, "back_in"), (182, 0),
                    (200, 1, "back_out"))
    movie.track("piece_1_2", "scale", (166, 1), (178, 0), (182, 0), (200, 1, "back_out"))
    movie.track("hand", "opacity", (0, 0), (16, 255), (84, 255), (98, 0))
    return ui.well((460, 282), [*pieces, hand], at=(0, 100), loop=movie)


def matching():
    return "Match Three", [
        swap_movie(),
        ui.text("Swap two neighbours to line up three or more of a kind.", 28, box=(460, 76),
                at=(0, -100)),
        ui.icon("star", 62, at=(-196, -200)),
        ui.text("Reach the goals before you run out of moves or time.", 26, box=(370, 76),
                at=(36, -200)),
    ]


def specials():
    def recipe(colour, cells, result, title, sentence):
        match = [piece(f"f{colour}", 31, at=(-162 + 28 * x, 2 + 28 * y)) for x, y in cells]
        return [*match, ui.icon("arrow", 28, at=(-72, 2)), piece(result, 78, at=(-14, 2)),
                words(title, sentence, 206, (132, 0))]

    corner = ((-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1))
    combination = [piece("row0", 74, at=(-188, 2)), ui.icon("exchange", 44, at=(-102, 2)),
                   piece("bomb3", 78, at=(-14, 2)),
                   words("Combine Them", "Swap two specials for a bigger bang.", 206, (132, 0))]
    return "Make Specials", cards([
        recipe(0, [(x - 1.5, 0) for x in range(4)], "row0", "Stripes", "Clears a row or a column."),
        recipe(3, corner, "bomb3", "Bomb", "Blasts everything around it."),
        recipe(4, [(x - 2, 0) for x in range(5)], "same", "Rainbow", "Clears one whole colour."),
        combination,
    ])


def obstacles():
    def layered(*frames):
        return ui.group("", [piece(frame, 76) for frame in frames])

    def timer(fruit, moves):
        number = layout.sprite("", layout.frame("tex/board_tex", f"num{moves}.png"), scale=0.6,
                               at=TIMER_NUMBER)
        return ui.group("", [layered(fruit, "bomb_timer_frame"), number])

    rows = (
        (layered("jelly2", "f2"), layered("f1", "lock2"), "Jelly and Chains",
         "Match the piece inside."),
        (layered("stone1"), layered("chocolate1"), "Stone and Chocolate",
         "Match next to them. Chocolate spreads if left alone!"),
        (layered("f12"), layered("f13"), "Treats", "Bring them down to an exit."),
        (timer("f0", 9), timer("f3", 2), "Timer Bombs",
         "Match them before they count down to zero."),
    )
    return "Clear the Way", cards([
        [ui.row([first, second], 82, at=(-152, 2)), words(title, sentence, 290, (86, 0))]
        for first, second, title, sentence in rows
    ])


def boosters():
    return "Use Boosters", cards([
        [ui.icon(picture, 68, at=(-186, 2)), ui.heading(name, 28, at=(36, 21)),
         ui.text(effect, 24, box=(370, 32), at=(36, -16))]
        for picture, (name, effect) in CAPTIONS.items()
    ], height=102)


def page(number, title, pieces):
    dots = [ui.icon("star" if dot == number else "star_empty", 34) for dot in range(1, 5)]
    return ui.group(f"help_page{number}", [
        ui.heading(title, 38, colour=palette.PURPLE, at=(0, 282)), *pieces,
        ui.row(dots, 42, at=(-136, -316)),
    ])


def build(package):
    pages = [page(number, *content())
             for number, content in enumerate((matching, specials, obstacles, boosters), 1)]
    button = {"size": (240, 84), "at": (116, -318)}
    ui.dialog(package, "csb_ui_dialog/dialog_help.csb", ui.frame("How to Play", 840, [
        *pages,
        ui.button("button_next", "Next", "blue", glyph="next", **button),
        ui.button("button_ok", "Got it!", glyph="tick", **button),
    ]))
