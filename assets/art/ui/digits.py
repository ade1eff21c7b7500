"""The digit strips of number labels. The code that shows one fixes its cell and its kerning."""

from kit import lettering, palette
from kit.lettering import GOLDEN, PLAIN, Style

DIGITS = "0123456789:"
SIGNS_AND_DIGITS = "+,-./" + DIGITS


def floating(colour):
    """Rises over pieces of every colour and over flashes: white-topped, nearly black-edged."""
    return Style(palette.WHITE, palette.lighter(colour, 0.35), palette.mix(colour, "#1c0818", 0.8),
                 0.15, 0.07)


# File: cell width, cell height, style and, where labels set one, kerning.
STRIPS = {
    "number/number_pub": (35, 40, PLAIN, -8),
    "number/number_price": (26, 33, GOLDEN, -5),
    "number/number_text": (33, 35, PLAIN),
    "number/up_number_level": (13, 16, PLAIN),
    "number/up_number_moves": (43, 52, PLAIN),
    "number/up_number_score": (15, 18, PLAIN),
    "number/up_number_target": (12, 15, PLAIN),
    "number/up_number_time": (20, 27, PLAIN),
    "number/down_number_magic_count": (19, 21, PLAIN),
    "number/select_number_level": (25, 29, GOLDEN),
    "number/select_number_coin": (12, 13, PLAIN),
    "number/number_stage_a_group": (12, 13, PLAIN),
    "number/number_target_level": (25, 30, GOLDEN),
    "number/number_finish_best": (14, 18, GOLDEN),
    "number/number_up_move": (16, 21, PLAIN),
    "pic_number/number_combo": (48, 70, GOLDEN),
    "pic_number/number_score": (17, 21, PLAIN),
    "pic_number/number_time": (61, 79, PLAIN),
    "pic_number/number_finish_level": (37, 47, GOLDEN),
    "pic_number/number_finish_score": (24, 29, PLAIN),
    "pic_number/number_stage_a_level": (28, 35, PLAIN),
    "pic_number/number_stage_a_group": (31, 39, PLAIN),
    "pic_number/number_stage_level": (36, 36, PLAIN, -5),
    "pic_number/up_mumber_target": (27, 32, PLAIN, -5),
    "pic_number/up_number_level": (18, 19, PLAIN),
    "pic_number/up_number_time": (14, 17, PLAIN),
    "pic_number/up_number_score": (11, 15, PLAIN),
    "pic_stage_map/stage_map_number_big": (21, 24, PLAIN),
    "pic_stage_map/stage_map_number_text": (18, 18, PLAIN),
    "pic_stage_map/stage_map_number_little": (20, 20, PLAIN),
    **{f"pic_number/number_score{index}": (22, 30, floating(colour), -2)
       for index, colour in enumerate(palette.PIECES)},
}


def build(package):
    for name, form in STRIPS.items():
        package.picture(f"{name}.png", lettering.strip(DIGITS, *form))
    # The game writes ":" before the amount of a goal, which reads best as a times sign.
    package.picture("number/target_dialog_number_target.png",
                    lettering.strip(DIGITS.replace(":", "×"), 18, 21))
    package.picture("pic_number/number_score_adding.png",
                    lettering.strip(SIGNS_AND_DIGITS, 22, 32, GOLDEN))
