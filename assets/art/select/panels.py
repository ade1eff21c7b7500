"""The two older panels before a level. The game sets buttons and numbers on them at fixed points."""

from PIL import Image

from art.select import pieces
from art.select.pieces import composed, scaled, sticker, text
from art.ui import props, surfaces
from art.ui.paint import disc, gloss, oval, puffy
from kit import drawing, lettering
from kit.palette import BERRY, BLUE, DUSK, GREEN, GREY, ORANGE, PURPLE, RED

# The game stretches the selection panel to 480 x 900, so it is drawn so and then squashed.
SELECT = (656, 830)
SELECT_DRAWN = (656, 1230)
HELP = (579, 281)
LESSONS = {
    "hammer": "The hammer smashes\nany one piece.",
    "cross": "This bomb clears\na row and a column.",
    "same": "The wand makes\na rainbow sweet.",
    "5move": "Start with five\nmore moves.",
}


def _down(y):
    """From a height on the selection panel to the distance from the top of its drawing."""
    return SELECT_DRAWN[1] * (1 - y / SELECT[1])


def select_panel():
    middle, title = SELECT[0] / 2, _down(692)
    fruit = [(sticker(character, size), middle + x, title - y) for character, size, x, y in (
        ("🍭", 88, -116, 44), ("🍬", 80, 120, 50), ("🍊", 84, -60, 58), ("🍇", 88, 62, 60),
        ("🍓", 98, 0, 66))]
    saucer = drawing.fitted(surfaces.saucer(), 106, 106)
    drawn = composed(
        drawing.blank(*SELECT_DRAWN), (pieces.frame(580, 930), middle, 580), *fruit,
        (pieces.ribbon(PURPLE, "Level", 50, -76), middle, title + 10),
        (drawing.lettering("Your goals", 34, BERRY, width=0), middle, 294),
        (pieces.well(490, 156), middle, 400),
        (drawing.lettering("Pick your boosters", 34, BERRY, width=0), middle, 696),
        (pieces.well(490, 196), middle, 828),
        *[(saucer, 157 + 113 * index, _down(291)) for index in range(4)],
        (text("The first of each is on us!", 28), middle, 960))
    return drawn.resize(SELECT, Image.LANCZOS)


def target_panel():
    return composed(drawing.blank(480, 256), (scaled(pieces.frame(780, 410), 0.6), 240, 133),
                    (scaled(pieces.ribbon(PURPLE, "Level", 54, -76), 0.56), 240, 29),
                    (scaled(pieces.well(680, 186), 0.6), 242, 154),
                    (props.draw(props.clipboard(), 68), 80, 152))


def help_panel():
    return drawing.stacked(drawing.blank(*HELP), scaled(pieces.frame(760, 420), 0.6))


def help_words(lesson):
    return composed(drawing.blank(*HELP), (text(lesson, 26), 342, 136),
                    (drawing.lettering("Tap it: this one is free!", 23, BERRY, width=0), 342, 198))


def more_moves():
    sweet = drawing.svg(74, 74, puffy(disc(37, 37, 31), ORANGE, 2.5) + gloss(oval(37, 21, 20, 11)))
    return drawing.stacked(sweet, pieces.label("+5", 36, ORANGE))


def frames():
    buttons = {
        "play": scaled(pieces.button(GREEN, 300, "play", "Play"), 1.2),
        "close": pieces.round_button(RED, "close", 80),
        "facebook": scaled(pieces.button(BLUE, 340, "friends", "Friends"), 0.76),
    }
    return {
        **{f"button_{name}1.png": image for name, image in buttons.items()},
        **{f"button_{name}2.png": pieces.pressed(image) for name, image in buttons.items()},
        "magic_5move.png": more_moves(),
        "t_unlock.png": pieces.label("Locked", 25, GREY),
        "t_free.png": lettering.words("Free", 30, lettering.tinted(GREEN)),
        "t_select_check.png": props.draw(props.tick(), 52),
        "select_coin.png": props.draw(props.coin(), 22),
        "help_fruit2.png": sticker("🍓", 104),
        "help_arrow1.png": props.draw(props.arrow(ORANGE), 64).rotate(-90),
    }


def build(package):
    package.sheet("panel/select_tex", frames())
    package.picture("pic/pic_black.png", Image.new("RGBA", (16, 16), DUSK))
    package.picture("panel/panel_select.png", select_panel())
    package.picture("panel/panel_target.png", target_panel())
    package.picture("panel/panel_help.png", help_panel())
    for name, lesson in LESSONS.items():
        package.picture(f"panel/panel_magic_help_{name}.png", help_words(lesson))
