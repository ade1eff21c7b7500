"""The white signs on buttons, drawn in a square of 64."""

from art.ui.paint import (
    box, disc, flat, grown, line, moved, oval, path, star, turned,
)
from kit import drawing
from kit.palette import DUSK, RED, WHITE

SIZE = 64
DENSITY = 1.5


def _solid(shape, rounding=2):
    return grown(shape, WHITE, rounding)


def _stroke(data, width=8):
    return line(path(data), WHITE, width)


def _spokes(body, count):
    return "".join(turned(body, 360 * i / count, 32, 32) for i in range(count))


NOTES = (_solid(oval(19, 46, 7, 5.5, -20) + oval(43, 42, 7, 5.5, -20))
         + _solid(path("M25 16L49 11V18L25 23Z")) + _stroke("M25.5 45V17M49.5 41V13", 5))
SPEAKER = _solid(path("M10 26H19L31 15V49L19 38H10Z"), 2.5)
WAVES = _stroke("M40 25Q45 32 40 39M47 18Q58 32 47 46", 5)
ARROW = _stroke("M12 32H34", 12) + _solid(path("M34 16L53 32L34 48Z"), 3)

SIGNS = {
    "play": _solid(path("M22 15L50 32L22 49Z"), 4.5),
    "pause": _solid(box(18, 15, 8, 34, 1) + box(38, 15, 8, 34, 1), 3),
    "close": _stroke("M19 19L45 45M45 19L19 45", 11),
    "plus": _stroke("M32 15V49M15 32H49", 12),
    "tick": _stroke("M14 34L27 46L50 19", 11),
    "next": ARROW,
    "back": turned(ARROW, 180, 32, 32),
    "retry": _stroke("M48 41A18 18 0 1 1 43 19", 9) + _solid(path("M53 11L54 29L36 27Z")),
    "home": _solid(path("M32 11L55 32H48V51H39V37H25V51H16V32H9Z"), 2.5),
    "map": _solid(path("M10 18L20 14V46L10 50ZM27 14L37 18V50L27 46ZM44 18L54 14V46L44 50Z")),
    "music": NOTES,
    "sound": SPEAKER + WAVES,
    "help": _stroke("M21 23C21 9 44 9 44 22C44 31 32 30 32 38", 9) + _solid(disc(32, 52, 3.5)),
    "info": _solid(disc(32, 14, 4)) + _stroke("M26 29H33V50M25 51H41", 9),
    "settings": line(disc(32, 32, 13), WHITE, 11) + _spokes(_solid(box(29, 10, 6, 6)), 8),
    "shop": (_stroke("M8 14H15L21 42H48", 5) + _solid(path("M18 20H54L49 34H21Z"))
             + _solid(disc(25, 52, 2.5) + disc(45, 52, 2.5))),
    "task": _stroke("M10 16l4 4l7-8M10 32l4 4l7-8M10 48l4 4l7-8", 5)
            + _stroke("M31 16H53M31 32H53M31 48H53", 7),
    "lottery": line(disc(32, 32, 21), WHITE, 6) + _spokes(_stroke("M32 32V12", 4), 8)
               + _solid(disc(32, 32, 5)),
    "mail": _solid(path("M12 16H52L32 32ZM10 24L32 41L54 24V48H10Z"), 1.5),
    "trophy": (_solid(path("M20 12H44V26A12 12 0 0 1 20 26ZM30 38H34V49H43V52H21V49H30Z"))
               + _stroke("M19 17H10Q9 31 21 32M45 17H54Q55 31 43 32", 4)),
    "star": flat(star(32, 34, 29), WHITE),
    "heart": _solid(path("M32 51C0 31 14 6 32 22C50 6 64 31 32 51Z"), 3),
    "friends": _solid(disc(24, 21, 7) + path("M10 50C10 30 38 30 38 50Z") + disc(45, 24, 5)
                      + path("M44 37Q56 37 56 50H46Q46 42 44 37Z")),
    "leave": _stroke("M30 12H13V52H30", 6) + moved(ARROW, 18, 10, 0.69),
    "video": _solid(box(9, 19, 30, 26, 4) + path("M45 29L55 21V43L45 35Z")),
    "more": _spokes(_solid(box(14, 14, 13, 13, 2)), 4),
    "infinity": _stroke("M32 32C18 12 8 24 8 32S18 52 32 32S56 24 56 32S46 52 32 32Z", 7),
}


def _embossed(body):
    """Sets a sign off with a see-through edge, which takes the hue of any button under it."""
    sign = drawing.svg(SIZE, SIZE, body, DENSITY)
    edge = drawing.outlined(sign, 3, DUSK).getchannel("A").point(lambda alpha: alpha * 0.42)
    under = drawing.blank(*sign.size)
    under.paste(DUSK, (0, 2), edge)
    return drawing.stacked(under, sign)


def _struck_out(sign):
    slash = path("M12 52L52 12")
    stroke = drawing.svg(SIZE, SIZE, line(slash, WHITE, 11) + line(slash, RED, 6), DENSITY)
    return drawing.stacked(sign, stroke)


def glyph(name):
    return _embossed(SIGNS[name])


def pictures():
    """{name: image} of every sign."""
    found = {f"glyph_{name}": glyph(name) for name in SIGNS}
    for name in ("music", "sound"):
        found[f"glyph_{name}_off"] = _struck_out(found[f"glyph_{name}"])
    return found
