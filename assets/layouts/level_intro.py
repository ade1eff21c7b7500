"""The goals of a level, shown before play begins. A tap anywhere closes them."""

from kit import layout, ui

# The game lists the goals in "panel_target": pictures at x 20, amounts at x 120, from y 130 down.
FIRST_ROW = (88, 130)
ROW_STEP = 50
ROWS = 4
LIST_SCALE = 1.35


def _limit(name, emblem, words):
    return ui.group(name, [
        ui.icon(emblem, 124, at=(0, 62), loop=ui.sway()),
        ui.text(words, 26, box=(176, 130), at=(0, -82)),
    ])


def _goal_list(**options):
    step = ROW_STEP * LIST_SCALE
    top = step * (ROWS - 1) / 2
    page = ui.ruled_well(284, ROWS, step)
    origin = (-FIRST_ROW[0] * LIST_SCALE, top - FIRST_ROW[1] * LIST_SCALE)
    return ui.group("", [page, layout.node("panel_target", at=origin, scale=LIST_SCALE)],
                    **options)


def build(package):
    limits = ui.group("", [
        ui.rays(230, at=(0, 62)),
        _limit("sprite_label_move", "exchange", "Reach them\nbefore your\nmoves run out!"),
        _limit("sprite_label_time", "clock", "Reach them\nbefore your\ntime runs out!"),
    ], at=(-146, -34))
    ui.dialog(package, "csb_ui_dialog/dialog_target_show.csb", ui.group("", [
        ui.frame("Your Goals", 520, [limits, _goal_list(at=(100, -36))], close=None),
        ui.group("", [ui.label("Tap to start", 40)], at=(0, -316), loop=ui.pulse()),
        ui.touch_area("button_target", (2000, 2000), []),
    ]), closing=30)
