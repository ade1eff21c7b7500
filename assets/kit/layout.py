"""Layouts: trees of nodes and widgets, with timelines.

    close = layout.button("button_close", "ui/close.png", at=(560, 820))
    root = layout.node("root", size=(640, 1066), children=[layout.node("panel", children=[close])])
    timeline = layout.Timeline().track("panel", "scale", (0, 0.5), (20, 1, "back_out"))
    layout.write(package, "dialog.csb", root, timeline)

Every function that makes a node takes its name first ("" for none), and the options of `node`.
y points up, angles turn clockwise, and children are placed from their parent's lower-left corner.
Plain nodes, panels, scroll views and nested layouts are anchored at that corner, the rest at their
middle. A picture is the name of a file, or a `frame` of a sheet. Colours are "#rrggbb[aa]".
"""

from kit import keys, palette
from kit.keys import given

ANIMATED = {"x", "y", "scale_x", "scale_y", "rotation", "opacity", "tint", "visible", "picture"}


def write(package, name, root, timeline=None):
    """Writes a layout. A file that is only played on other nodes needs no root."""
    content = given(root=root or node(""), timeline=timeline and timeline.content())
    package.json(name, content)


def frame(sheet, name):
    """The picture `name` of the sheet written by `package.sheet(sheet, ...)`."""
    return f"{sheet}.plist#{name}"


def node(name, *, at=None, size=None, anchor=None, scale=None, rotation=None, opacity=None,
         tint=None, visible=None, z=None, custom=None, loop=None, once=None, children=()):
    """A node that draws nothing. Opacity (0 to 255) and tint pass down to the children.

    `custom` is the custom-property text. `loop` or `once` is a Timeline of the node's own, which
    starts by itself.
    """
    return given(
        type="node", name=name, position=at, size=size, anchor=anchor,
        scale=None if scale is None else keys.pair(scale), rotation=rotation, opacity=opacity,
        tint=tint, visible=visible, z=z, custom=custom, loop=loop and loop.content(),
        once=once and once.content(), children=list(children),
    )


def sprite(name, picture, *, additive=None, **options):
    """A picture at its own size. An additive one adds light."""
    return _typed("sprite", name, options, picture=picture, additive=additive)


def image(name, picture, *, insets=None, touchable=None, **options):
    """A picture stretched to `size`.

    `insets` (one number, or left, top, right, bottom) are borders that keep their thickness.
    """
    return _typed("image", name, options, picture=picture, insets=_insets(insets),
                  touchable=touchable)


def button(name, picture=None, *, pressed=None, disabled=None, insets=None, title=None, **options):
    """A button, stretched like an `image`; without a picture, a bare touch area of `size`.

    It shrinks with its children while held, and is greyed while disabled unless it has a picture
    for that. `title` is a `text`, placed from the button's middle.
    """
    return _typed("button", name, options, picture=picture, pressed=pressed, disabled=disabled,
                  insets=_insets(insets), title=title)


def text(name, string, font_size=28, *, font=None, colour=palette.INK, outline=None, shadow=None,
         align=None, box=None, wrap=None, **options):
    """TrueType text, by default in the package's fonts/font_normal.ttf.

    `outline` is (colour, width), `shadow` (colour, dx, dy) and `align` "left", "centre" or "right".
    In a `box` of (width, height) the text wraps, unless `wrap` is False, and shrinks until it fits.
    """
    return _typed("text", name, options, text=string, font_size=font_size, font=font,
                  colour=colour, outline=outline, shadow=shadow, align=align, box=box, wrap=wrap)


def bitmap_text(name, string, font, **options):
    """One line in a bitmap font, such as "fonts/digits.fnt"."""
    return _typed("bitmap_text", name, options, text=string, font=font)


def strip_text(name, string, picture, cell, *, first="0", kerning=None, **options):
    """One line from a strip of equal cells of (width, height), the first showing `first`."""
    return _typed("strip_text", name, options, text=string, picture=picture, cell=cell,
                  first=first, kerning=kerning)


def loading_bar(name, picture, *, percent=0, insets=None, **options):
    """A bar that fills from the left. With `insets` it is stretched, so its ends stay round."""
    return _typed("loading_bar", name, options, picture=picture, percent=percent,
                  insets=_insets(insets))


def panel(name, *, colour=None, touchable=None, clips=None, **options):
    """A rectangle of `size`. A touchable one swallows touches; one that clips cuts its children."""
    return _typed("panel", name, options, colour=colour, touchable=touchable, clips=clips)


def scroll_view(name, inner_height, **options):
    """A window of `size` on children that scroll up and down. It starts at the top."""
    return _typed("scroll_view", name, options, inner_height=inner_height)


def text_field(name, font_size=24, *, placeholder=None, font=None, colour=palette.INK,
               max_length=None, **options):
    """An area of `size` to type in. It has no background of its own."""
    return _typed("text_field", name, options, font_size=font_size, placeholder=placeholder,
                  font=font, colour=colour, max_length=max_length)


def particles(name, file, **options):
    """A particle system. While it is hidden its time stands still, so a timeline can set it off."""
    return _typed("particles", name, options, file=file)


def nested(name, file, *, play=None, **options):
    """Another layout. With `play` "once" or "loop" its timeline starts by itself."""
    return _typed("layout", name, options, file=file, play=play)


class Timeline:
    """Keyed motion at 60 frames a second. It lasts to its last key or range, or `frames`."""

    def __init__(self, frames=0):
        self.frames = frames
        self.tracks = []
        self.ranges = {}

    def track(self, name, prop, *frames, ease="linear"):
        """Moves a property of the node `name` ("" is whichever node runs the timeline).

        `prop` is "position", "scale" or one of ANIMATED. Each key is (frame, value), or
        (frame, value, ease) with the ease that leads to it. The first and last values hold before
        and after their keys.
        """
        self.tracks += keys.tracks(name, prop, frames, ease, ANIMATED)
        return self

    def range(self, name, first, last):
        """Names the frames from `first` to `last`, such as "Show" and "Close"."""
        self.ranges[name] = [first, last]
        return self

    def content(self):
        ends = [last for _, last in self.ranges.values()]
        frames = max(self.frames, keys.last_time(self.tracks), *ends)
        return {"frames": frames, "ranges": self.ranges, "tracks": self.tracks}


def _typed(kind, name, options, **fields):
    return node(name, **options) | given(type=kind, **fields)


def _insets(insets):
    return [insets] * 4 if isinstance(insets, (int, float)) else insets
