"""Pictures of coins, lives and boosters that the game asks for by name."""

from art.ui import props, surfaces
from art.ui.boosters import BOOSTERS
from art.ui.glyphs import glyph
from kit import drawing, lettering
from kit.palette import BERRY, BLUE, GREEN

BAR_BOOSTER = 74  # The booster bar takes (37, 37) for the middle of a booster's picture.
BADGE = 40
PRIZE = 200  # Shown at half this on the lottery wheel.

# The lottery's prizes in the order of their file names: which pile shows it, and the amount.
COIN_PRIZES = ((0, 2), (0, 4), (1, 8), (1, 10), (2, 30), (2, 50), (3, 80), (3, 100), (4, 150),
               (4, 200))
LIFE_PRIZES = ((0, 1), (1, 2), (2, 3), (2, 4), (2, 5))
BOOSTER_PRIZES = ("cross", "exchange", "reset", "same", "hammer")
GIFT_PRIZES = ("pink", "blue", "purple")


def _prize(body, amount):
    picture = drawing.placed(drawing.blank(PRIZE, PRIZE), props.draw(body, 160), PRIZE / 2, 82)
    return drawing.placed(picture, lettering.words(f"×{amount}", 66), PRIZE / 2, 164)


def _lottery(package):
    families = {
        "c": [_prize(props.COIN_PILES[pile], amount) for pile, amount in COIN_PRIZES],
        "h": [_prize(props.HEART_PILES[pile], amount) for pile, amount in LIFE_PRIZES],
        "d": [_prize(BOOSTERS[name], 1) for name in BOOSTER_PRIZES],
        "a": [props.draw(props.GIFTS[name], 176) for name in GIFT_PRIZES],
    }
    for letter, prizes in families.items():
        for number, prize in enumerate(prizes, 1):
            package.picture(f"tiger/tiger_{letter}_{number:02}.png", prize)
    package.picture("tiger/tiger_light.png", props.draw(props.rays(), 512))


def _signed(picture, sign, size, share, height=0.5):
    """A button or badge of `size` with a glyph on it, `height` of the way down."""
    side = round(size * share)
    return drawing.placed(drawing.fitted(picture, size, size),
                          drawing.fitted(glyph(sign), side, side), size / 2, size * height)


def _booster_bar():
    return {
        **{f"magic_{name}.png": props.draw(body, BAR_BOOSTER) for name, body in BOOSTERS.items()},
        "magic_lock.png": drawing.stacked(drawing.blank(BAR_BOOSTER, BAR_BOOSTER),
                                          props.draw(props.lock(), 56)),
        "magic_frame_one.png": drawing.fitted(surfaces.saucer(), 94, 94),
        "select_frame_number.png": drawing.fitted(surfaces.badge(BERRY), BADGE, BADGE),
        "down_magic_add.png": _signed(surfaces.badge(GREEN), "plus", BADGE, 0.66),
        "button_pause.png": _signed(surfaces.round_button(BLUE), "pause", 88, 0.6, 0.44),
    }


def build(package):
    _lottery(package)
    package.sheet("ui/boosters", _booster_bar())
    # A star gift's coins, beside its boosters and as large.
    package.picture("pic/icon_coin.png", props.draw(props.coin(), BAR_BOOSTER))
