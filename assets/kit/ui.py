"""The pieces that every dialog and window is composed of.

    ui.dialog(package, "hello.csb", ui.frame("Hello!", 420, [
        ui.text("Nice to see you.", at=(0, 20)),
        ui.button("button_ok", "OK", at=(0, -110)),
    ]))

Sizes are in units of which the screen has 640 x 1067, in windows too. Every piece is placed by its
middle, from the middle of the piece that holds it, and takes the options of `layout.node`.
Pictures are named as in `art/ui/`; colours by the names in `COLOURS`.
"""

from PIL import ImageFont

from kit import drawing, layout, palette

SCREEN = (640, 800 / 0.75)
MIDDLE = (SCREEN[0] / 2, SCREEN[1] / 2)
DENSITY = 1.25  # Pixels to a unit: crisp in a window of one and a half times the usual size.
TEXT_FONT = "fonts/font_normal.ttf"
TITLE_FONT = "fonts/font_title.ttf"
NUMBER_FONT = "fonts/digits"
NUMBER_FONT_SIZE = 44

COLOURS = {
    "green": palette.GREEN, "orange": palette.ORANGE, "blue": palette.BLUE, "pink": palette.BERRY,
    "purple": palette.PURPLE, "red": palette.RED, "grey": palette.GREY,
}
FRAME_WIDTH = 580
# The fruit over a frame's ribbon then stays below the counters of the map's top bar, which a
# dialog or window may change: a taller frame sits below the middle.
HIGHEST_FRAME_TOP = 366
BUTTON_HEIGHT = 96
CLOSING_FRAME = 45
OPENING_FRAMES, CLOSING_FRAMES = 20, 12
OPENING_SCALE = 0.3  # Large enough for its backdrop and buttons to take touches from the start.
DIMMING_FRAMES = 10
PANEL = "panel_pub1"
DIMMING = "sprite_dialog_back"
BACKDROP_SIDE = 8000


# Pictures


def picture(name):
    return layout.frame("ui/ui", f"ui_{name}.png")


def group(name, children, **options):
    """Pieces that are shown, hidden or moved together."""
    return layout.node(name, children=children, **options)


def row(pieces, step, at=(0, 0), name=""):
    """Pieces side by side, `step` apart."""
    first = -step * (len(pieces) - 1) / 2
    spread = [piece | {"position": (first + step * i, 0)} for i, piece in enumerate(pieces)]
    return group(name, spread, at=at)


def icon(which, size, name="", **options):
    """A square picture, such as "coin", "hammer" or "glyph_play"."""
    image = layout.image("", picture(which), size=(size, size))
    return group(name, [image], **options)


def rays(size, **options):
    """Slowly turning light, to put behind a prize."""
    turning = layout.Timeline().track("", "rotation", (0, 0), (900, 360))
    return icon("rays", size, loop=turning, **options)


def _stretched(which, size, insets, **options):
    """A surface of any size whose borders, of `insets` units, keep their shape."""
    return layout.image("", picture(which), size=[side * DENSITY for side in size],
                        insets=[round(inset * DENSITY) for inset in insets],
                        scale=1 / DENSITY, **options)


def well(size, children=(), name="", **options):
    """A hollow that gathers pieces."""
    return group(name, [_stretched("well", size, [30] * 4), *children], **options)


def shelf(size, children=(), name="", **options):
    """A hollow with a ledge, on which the game stands a row of things from the left."""
    return group(name, [_stretched("shelf", size, [30] * 4), *children], **options)


def card(size, children=(), colour=None, name="", **options):
    """A raised tile: white, "gold", "pink" or "blue"."""
    face = _stretched(f"card_{colour}" if colour else "card", size, [28] * 4)
    return group(name, [face, *children], **options)


def ruled_well(width, rows, step, **options):
    """A ruled hollow for a list that the game fills from the top, and seldom to the end."""
    rules = [layout.panel("", colour=palette.CREAM, size=(width - 44, 3),
                          at=(22 - width / 2, step * (row - rows / 2) - 1.5))
             for row in range(1, rows)]
    return well((width, rows * step + 20), rules, **options)


def _pill(which, size, drawn_height, cap):
    """A surface with round ends, scaled to the height of `size` and stretched to its width."""
    scale = size[1] / drawn_height
    return group("", [_stretched(which, (size[0] / scale, drawn_height), (cap, 0, cap, 0))],
                 scale=scale)


def plate(size, children=(), name="", **options):
    """A dark pill to put a number on."""
    return group(name, [_pill("plate", size, 48, 26), *children], **options)


def bar(name, width, percent=0, colour="green", **options):
    """A track with the loading bar `name` in it: "green", "gold" or "pink"."""
    fill = layout.loading_bar(name, picture(f"bar_{colour}"), percent=percent)
    track = layout.sprite("", picture("bar_track"))
    return group("", [track, fill], scale=width / 400 / DENSITY, **options)


# Words and numbers


def text(string, size=32, name="", box=(480, 160), colour=palette.INK, **options):
    """Running text on a light ground. It wraps and shrinks to stay in its `box`."""
    return layout.text(name, string, size, font=TEXT_FONT, colour=colour, align="centre", box=box,
                       **options)


def heading(string, size=38, name="", colour=palette.BERRY, **options):
    """A few plump words on a light ground."""
    return layout.text(name, string, size, font=TITLE_FONT, colour=colour, align="centre",
                       **options)


def label(string, size=36, name="", colour=palette.WHITE, edge=palette.INK, **options):
    """Outlined words, which read on any ground."""
    return heading(string, size, name, colour, outline=(edge, max(2, round(size / 11))),
                   shadow=(edge, 0, -round(size / 16)), **options)


def number(name, value, size=36, **options):
    """A bitmap-font number for the game to fill in. `tint` colours it."""
    return layout.bitmap_text(name, str(value), f"{NUMBER_FONT}.fnt",
                              scale=size / NUMBER_FONT_SIZE, **options)


def _width_of(string, size):
    return ImageFont.truetype(str(drawing.TITLE_FONT), 100).getlength(string) * size / 100


def _edge_on(colour):
    return palette.edge_of(COLOURS[colour])


def badge(string, size=48, colour="red", name="", **options):
    """A dot with a sign or a count on it: "red", "green" or "blue"."""
    words = label(string, round(size * 0.55), edge=_edge_on(colour))
    return group(name, [icon(f"badge_{colour}", size), words], **options)


def seal(string, size=104, name="", **options):
    """A tilted red seal with one short word, such as "Free"."""
    words = label(string, round(min(size * 0.4, size * 72 / _width_of(string, 100))),
                  edge=_edge_on("red"))
    return group(name, [icon("burst", size), words], rotation=-12, **options)


def reward(which, amount, size=96, name="", **options):
    """A picture with how many of it there are to get."""
    count = label(f"×{amount}", round(15 + size * 0.22), at=(0, -size * 0.48))
    return group(name, [icon(which, size), count], **options)


# Buttons


def touch_area(name, size, children, **options):
    """A button made of any pieces."""
    face = group("", children, at=(size[0] / 2, size[1] / 2))
    return layout.button(name, size=size, children=[face], **options)


def button(name, words="", colour="green", size=(280, BUTTON_HEIGHT), glyph=None, price=None,
           price_name="", children=(), **options):
    """A long button: a glyph, words and a price in coins, each if given, then any `children`."""
    height = size[1]
    letters, gap = round(height * 0.42), height * 0.06
    parts = []
    if glyph:
        parts.append((icon(f"glyph_{glyph}", height * 0.58), height * 0.58))
    if words:
        parts.append((label(words, letters, edge=_edge_on(colour)),
                      _width_of(words, letters) + 2 * gap))
    if price is not None:
        parts.append((icon("coin", height * 0.52), height * 0.52))
        amount = group("", [number(price_name, price, letters, at=(0, -letters * 0.08))])
        parts.append((amount, _width_of(str(price), letters) + gap))
    face = _abreast(parts, gap, room=size[0] - height * 0.5, at=(0, height * 0.07))
    surface = _pill(f"button_{colour}", size, BUTTON_HEIGHT, 46)
    return touch_area(name, size, [surface, face, *children], **options)


def _abreast(parts, gap, room, at):
    """Sets (piece, width) pairs in a line, shrunk if they need more than `room`."""
    total = sum(width + gap for _, width in parts) - gap
    pieces, left = [], -total / 2
    for piece, width in parts:
        pieces.append(piece | {"position": (left + width / 2, 0)})
        left += width + gap
    return group("", pieces, at=at, scale=room / max(room, total))


def round_button(name, glyph, colour="blue", size=104, **options):
    face = [icon(f"round_{colour}", size), icon(f"glyph_{glyph}", size * 0.6, at=(0, size * 0.06))]
    return touch_area(name, (size, size), face, **options)


def close_button(name="button_close", **options):
    return round_button(name, "close", "red", 80, **options)


def switch(on_name, off_name, glyph, size=104, **options):
    """Two buttons in one place, of which the game shows one. `glyph` is "music" or "sound"."""
    return group("", [round_button(on_name, glyph, "blue", size),
                      round_button(off_name, f"{glyph}_off", "grey", size, visible=False)],
                 **options)


def captioned(piece, words, below=72):
    """A piece with a word under it."""
    x, y = piece.get("position", (0, 0))
    return group("", [piece, text(words, 28, box=(170, 40), at=(x, y - below))])


# Motion for the `loop` option


def pulse(amount=0.05, frames=80):
    """Breathes, to draw the eye. Loop it on a group around a button, not on the button."""
    keys = (0, 1), (frames // 2, 1 + amount), (frames, 1)
    return layout.Timeline().track("", "scale", *keys, ease="sine_in_out")


def sway(degrees=5, frames=140):
    keys = (0, -degrees), (frames // 2, degrees), (frames, -degrees)
    return layout.Timeline().track("", "rotation", *keys, ease="sine_in_out")


# Dialogs and windows


def ribbon(title, colour="purple", **options):
    """A "purple", "pink" or "blue" ribbon with a title, and fruit tucked in behind it."""
    fruit = [icon(which, size, at=at, rotation=turn) for which, size, at, turn in (
        ("lollipop", 88, (-116, 28), 5), ("candy", 80, (120, 34), 10),
        ("orange", 84, (-60, 38), -14), ("grapes", 88, (62, 42), 20),
        ("strawberry", 98, (0, 44), 20),
    )]
    band = layout.image("", picture(f"ribbon_{colour}"), size=(456, 106))
    size = round(min(46, 100 * 320 / _width_of(title, 100)))
    return group("", [*fruit, band, label(title, size, edge=_edge_on(colour), at=(0, 10))],
                 **options)


def frame(title, height, children, close="button_close", colour="purple", width=FRAME_WIDTH,
          **options):
    """The iced biscuit with its ribbon and its close button (`close` names it, or is None).

    Children have the page from 120 below the top to 50 above the bottom, and 45 from the sides.
    """
    top = height / 2
    pieces = [_stretched("frame", (width, height), (110, 160, 110, 88)), *children,
              ribbon(title, colour, at=(0, top - 20))]
    if close:
        pieces.append(close_button(close, at=(width / 2 - 26, top - 16)))
    options.setdefault("at", (0, min(0, HIGHEST_FRAME_TOP - top)))
    return group("", pieces, **options)


def backdrop():
    """Dims the screen and swallows touches.

    It covers the screen even in a panel shrunk to a fifth, as near the end of the closing.
    Its dimming is the one piece that fades.
    """
    cover = {"size": (BACKDROP_SIDE, BACKDROP_SIDE), "at": (-BACKDROP_SIDE / 2, -BACKDROP_SIDE / 2)}
    return group("", [layout.panel("", touchable=True, **cover),
                      layout.panel(DIMMING, colour=palette.DUSK + "c0", **cover)])


def _panel(content, origin, at):
    """What opens and closes. Its middle is the point `origin` for what the game adds to it."""
    return layout.node(PANEL, at=at, size=(2 * origin[0], 2 * origin[1]), anchor=(0.5, 0.5),
                       children=[group("", [backdrop(), content], at=origin)])


def _opening_and_closing(timeline, closing):
    """The panel springs up while the screen behind it dims, and shrinks away.

    Only the dimming fades: a panel that faded would show the screen through it, and its pieces
    through one another.
    """
    scale = [(0, OPENING_SCALE), (OPENING_FRAMES, 1, "back_out")]
    dimming = [(0, 0), (DIMMING_FRAMES, 255)]
    timeline = (timeline or layout.Timeline()).range("Show", 0, OPENING_FRAMES + 4)
    if closing:
        end = closing + CLOSING_FRAMES
        scale += [(closing, 1), (end, 0, "back_in")]
        # Gone before the panel shrinks too far for the backdrop in it to cover the screen.
        dimming += [(closing, 255), (end - 2, 0)]
        timeline.range("Close", closing, end)
    return timeline.track(PANEL, "scale", *scale).track(DIMMING, "opacity", *dimming)


def opening(timeline=None):
    """The motion that opens a dialog, for a layout put together by hand."""
    return _opening_and_closing(timeline, None)


def dialog(package, file, content, origin=MIDDLE, closing=CLOSING_FRAME, timeline=None,
           added_scale=1):
    """Writes a layout that the game scales and centres on the screen.

    It opens by frame 24 and closes from the frame `closing`; pass None where the game plays the
    whole timeline. `timeline` holds further tracks. Where the game adds pictures to "panel_pub1"
    at fixed places, `origin` says which of those places is the middle of the screen, and
    `added_scale` shrinks them and their distances.
    """
    panel = _panel(content, origin, MIDDLE)
    if added_scale != 1:
        panel = _panel(group("", [content], scale=1 / added_scale), origin, (0, 0))
        panel = group("", [panel], at=MIDDLE, scale=added_scale)
    root = layout.node("", size=SCREEN, children=[panel])
    layout.write(package, file, root, _opening_and_closing(timeline, closing))


def window(package, file, content, timeline=None):
    """Writes a layout that the game sets, unscaled, on the middle of the screen."""
    scaled = group("", [_panel(content, MIDDLE, (0, 0))], scale=0.75)
    layout.write(package, file, group("", [scaled]), _opening_and_closing(timeline, CLOSING_FRAME))
