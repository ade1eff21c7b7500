"""The movies played over the board: clears, blasts, new specials, chocolate and boosters."""

from art.board.obstacles import CHOCOLATE
from art.board.specials import RAINBOW
from art.effects.movie import Movie
from kit import layout, palette, ui
from kit.palette import GREEN, ORANGE, WHITE, YELLOW, lighter

COLOUR_NAMES = "red", "blue", "yellow", "green", "purple", "pink"
MELON = "#ff6f8c"
BEAM_REACH = 8.5  # Cells: from one edge of the board to the other.
HAMMER_BLOW = 28  # The cell breaks half a second after the touch.


def clear(colour):
    """A piece bursts into juice. Without added light, any number of these take one draw call."""
    movie = Movie(zoom=1.5)
    movie.show("splash", (0, 24), (0.8, 1.35, 1.1, 0), tint=lighter(colour, 0.2), turn=(0, 24),
               hold=1)
    movie.show("splash", (0, 20), (0.5, 0.85, 0.6, 0), tint=lighter(colour, 0.7), turn=(30, 54),
               hold=1)
    movie.scatter("droplet", (2, 28), 0.42, count=6, reach=1, start=0.3,
                  tints=(lighter(colour, 0.2), lighter(colour, 0.6)))
    movie.show("twinkle", (0, 12), (1.4, 0.3), turn=(0, 60))
    return movie


def _beam(movie, colour, level=False):
    """A ray both ways from the middle, with a spark at each head."""
    turn, length = [90 if level else 0], 2 * BEAM_REACH
    for tint, width in ((colour, 1.25), (WHITE, 0.5)):
        scale = (width / 2, 1), (width, length), (0.05, length)
        # A flash that soon starts to fade, so that the scores rise out of it.
        movie.show("beam", (0, 28), scale, tint=tint, turn=turn, hold=0.35)
    for reach in (BEAM_REACH, -BEAM_REACH, BEAM_REACH / 2, -BEAM_REACH / 2):
        path = (0, 0), ((reach, 0) if level else (0, reach))
        movie.show("twinkle", (0, 22), (1.5, 0.8), path=path, turn=(0, 180), hold=0.6)


def line_blast(colour):
    movie = Movie(zoom=1.8)
    _beam(movie, colour)
    movie.show("ring", (0, 18), (0.2, 1), tint=lighter(colour, 0.5))
    movie.show("glow", (0, 16), (1, 2))
    return movie


def cross_blast():
    """The cross booster: a watermelon bursts along its row and its column."""
    movie = Movie(zoom=1.5)
    _beam(movie, MELON)
    _beam(movie, MELON, level=True)
    movie.show("splash", (8, 34), (1, 2.6, 2.2, 0), tint=MELON, hold=1)
    movie.scatter("droplet", (8, 36), 0.5, count=12, reach=2.2, tints=(MELON, GREEN))
    movie.show("watermelon", (0, 16), (0.8, 1.7), turn=(0, 50), hold=0.7)
    return movie


def big_blast():
    """Covers five cells by five. Two go off side by side, so each is sparing with its light."""
    movie = Movie(zoom=1.3)
    movie.show("glow", (0, 26), (2, 6), tint="#a04810", hold=0.3)
    movie.show("rays", (0, 24), (0.8, 3.2), tint=ORANGE, turn=(0, 30))
    movie.show("ring", (0, 24), (0.4, 3.1), tint=ORANGE)
    movie.scatter("twinkle", (2, 36), 0.9, count=12, reach=3.3, tints=(WHITE, YELLOW))
    return movie


def same_strike():
    """Lightning marks a piece of the chosen colour. Twenty may strike at once."""
    movie = Movie(zoom=2)
    movie.show("bolt", (0, 15), (0.7, 1.1, 1), path=((0.12, 1.1), (0.06, 0.5), (0.06, 0.45)),
               hold=0.75)
    movie.scatter("twinkle", (7, 26), 0.45, count=4, reach=0.8, start=0.3, tints=RAINBOW[::2])
    movie.show("glow", (4, 22), (0.7, 1.4), tint="#c8b060")
    return movie


def special_made():
    """Light gathers in the new piece, then shines out."""
    movie = Movie(zoom=1.6)
    movie.show("ring", (0, 14), (1.1, 0.4), tint=YELLOW, hold=0.8)
    movie.show("rays", (6, 32), (0.7, 1.35), tint="#ffe070", turn=(0, 70), hold=0.35)
    movie.show("twinkle", (8, 26), (0.2, 0.9, 0), path=[(-0.25, 0.25)], turn=(0, 90), hold=1)
    return movie


def chocolate_clear():
    movie = Movie(zoom=1.8)
    movie.show("splash", (0, 22), (0.8, 1.35, 1.1, 0), tint=lighter(CHOCOLATE, 0.1), hold=1)
    movie.scatter("chocolate_chunk", (0, 30), 0.48, count=7, reach=1.15, start=0.25)
    return movie


def magnet():
    """Shown unscaled, where a cell is two fifths of a piece's picture."""
    movie = Movie(zoom=2.5)
    for first in (0, 12, 24):
        movie.show("ring", (first, first + 20), (1.8, 0.3), tint=YELLOW, hold=0.7)
    movie.show("magnet", (0, 50), (0.4, 1.2, 1.1, 1.2), turn=(0, -12, 12, -12, 0), hold=0.85)
    return movie


def hammer():
    """The booster's mallet is raised, then swung around the end of its handle."""
    movie, blow = Movie(zoom=1), HAMMER_BLOW
    mallet = movie.add(ui.picture("hammer"), anchor=(0.22, 0.125), at=(-175, 112), scale=0)
    movie.timeline.track(mallet, "scale", (0, 0.4), (9, 1.8, "back_out"))
    movie.timeline.track(mallet, "rotation", (0, -10), (blow - 7, -62, "sine_out"),
                         (blow, 56, "cubic_in"), (blow + 8, 34, "quad_out"))
    movie.timeline.track(mallet, "opacity", (blow + 8, 255), (blow + 16, 0))
    movie.show("ring", (blow, blow + 16), (0.25, 1.1), tint=YELLOW)
    movie.scatter("twinkle", (blow, blow + 20), 0.8, count=8, reach=1.3, tints=(WHITE, YELLOW))
    return movie


def write_chocolate_growth(package):
    """Stays on the board as the chocolate's picture, so it draws from the board's sheet."""
    bar = layout.sprite("chocolate", layout.frame("tex/board_tex", "chocolate1.png"))
    swelling = layout.Timeline().track("chocolate", "scale", (0, 0.3), (9, (1.1, 0.88), "quad_out"),
                                       (15, (0.95, 1.05)), (21, 1), ease="sine_in_out")
    layout.write(package, "csb_effect/e_qiaokeli_shengcheng.csb",
                 layout.node("root", children=[bar]), swelling)


def build(package):
    movies = {
        "csb_effect/e_shizibaozha_xigua": cross_blast(),
        "csb_effect/e_fanweibaozha_5x5": big_blast(),
        "csb_effect/e_tongsexiaochu": same_strike(),
        "csb_effect/e_teshushuiguo_hecheng": special_made(),
        "csb_effect/e_qiaokeli_xiaochu": chocolate_clear(),
        "csb_effect/e_daoju_citie": magnet(),
        "csb_ui_dialog/effect_magic_hammer": hammer(),
    }
    for name, colour in zip(COLOUR_NAMES, palette.PIECES):
        movies[f"csb_effect/e_xiaochu_{name}"] = clear(colour)
        movies[f"csb_effect/e_shubaozha_{name}"] = line_blast(colour)
    for name, movie in movies.items():
        movie.write(package, name)
    write_chocolate_growth(package)
