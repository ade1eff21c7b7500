"""The brush that everything on the board is painted with.

Outlines are SVG path data and drawings are SVG text, both in the 128 px square of one cell with
y pointing down. The light always comes from the upper left.
"""

import zlib

from art.ui import paint as strokes
from kit import drawing, palette
from kit.palette import WHITE, darker, lighter

CELL = 128
MIDDLE = CELL // 2

_FILTERS = """
<filter id="bevel" color-interpolation-filters="sRGB">
  <feGaussianBlur in="SourceAlpha" stdDeviation="1.6" result="soft"/>
  <feOffset in="soft" dx="-3" dy="-6" result="raised"/>
  <feFlood flood-color="#4a0f3a" flood-opacity="0.26"/>
  <feComposite operator="out" in2="raised" result="shade"/>
  <feOffset in="soft" dx="1.5" dy="3" result="lowered"/>
  <feFlood flood-color="#ffffff" flood-opacity="0.45"/>
  <feComposite operator="out" in2="lowered" result="light"/>
  <feMerge><feMergeNode in="shade"/><feMergeNode in="light"/></feMerge>
  <feComposite operator="atop" in2="SourceGraphic"/>
</filter>"""


def picture(body, width=CELL, height=CELL, scale=1):
    """A drawing as a Pillow image."""
    return drawing.svg(width, height, _FILTERS + body, scale)


def pictures(drawings):
    """{name: drawing of one cell} as the frames of a sheet."""
    return {f"{name}.png": picture(body) for name, body in drawings.items()}


# Outlines


def oval(x, y, across, down):
    arc = f"a{across} {down} 0 1 1"
    return f"M{x - across} {y}{arc} {2 * across} 0{arc} {-2 * across} 0Z"


def circle(x, y, radius):
    return oval(x, y, radius, radius)


def box(x, y, width, height, radius):
    """A rectangle with round corners."""
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


def tile(margin, radius):
    """The cell, less a margin."""
    return box(margin, margin, CELL - 2 * margin, CELL - 2 * margin, radius)


def polar(radius, degrees, x=MIDDLE, y=MIDDLE):
    """The point `radius` away from (x, y), clockwise from straight up."""
    return tuple(round(value, 2) for value in strokes.around(x, y, radius, degrees))


def polyline(points):
    return "M" + "L".join(f"{x} {y}" for x, y in points)


def star(x, y, tips, outer, inner):
    radii = [outer, inner] * tips
    return polyline(polar(r, 180 * i / tips, x, y) for i, r in enumerate(radii)) + "Z"


def scallop(x, y, lobes, radius, bulge):
    """A circle with a wavy edge."""
    step = 360 / lobes
    outline = "M{} {}".format(*polar(radius, 0, x, y))
    for lobe in range(lobes):
        crest = polar(radius + 2 * bulge, (lobe + 0.5) * step, x, y)
        outline += "Q{} {} {} {}".format(*crest, *polar(radius, (lobe + 1) * step, x, y))
    return outline + "Z"


def spiral(turns, inner, outer, start=0):
    shares = [step / 48 for step in range(49)]
    return polyline(polar(inner + (outer - inner) * t, start + 360 * turns * t) for t in shares)


def twinkle(x, y, radius):
    """A star of four curved rays."""
    tips = [polar(radius, degrees, x, y) for degrees in (90, 180, 270, 0)]
    return f"M{x} {y - radius}" + "".join(f"Q{x} {y} {tx} {ty}" for tx, ty in tips) + "Z"


def drop(x, y, radius):
    r = radius
    return (f"M{x} {y - 1.8 * r}Q{x + r} {y - 0.6 * r} {x + r} {y}a{r} {r} 0 0 1 {-2 * r} 0"
            f"Q{x - r} {y - 0.6 * r} {x} {y - 1.8 * r}Z")


# Drawings


def fill(outline, colour, opacity=1):
    return strokes.flat(strokes.path(outline), colour, opacity)


def line(outline, colour, width, opacity=1):
    return strokes.line(strokes.path(outline), colour, width, opacity)


def edge_colour(colour):
    return palette.mix(colour, "#2e0c1c", 0.7)


def flat(outline, colour, edge=3, ink=None):
    """A plain shape with an edge around it."""
    return line(outline, ink or edge_colour(colour), 2 * edge) + fill(outline, colour)


def cord(outline, colour, width, edge=3):
    """A thick line with an edge around it."""
    return line(outline, edge_colour(colour), width + 2 * edge) + line(outline, colour, width)


def solid(outline, colour, pattern="", edge=4):
    """A rounded, outlined body, with a pattern painted on its surface."""
    stops = (0, lighter(colour, 0.38), 1), (0.5, colour, 1), (1, darker(colour, 0.12), 1)
    surface = radial(outline, 'cx="0.36" cy="0.28" r="0.8"', stops) + clipped(pattern, outline)
    return line(outline, edge_colour(colour), 2 * edge) + f'<g filter="url(#bevel)">{surface}</g>'


def glow(x, y, radius, colour=WHITE, core=0.0):
    """A light that fades towards its rim, from `core` of its radius on."""
    stops = (core, colour, 1), ((1 + core) / 2, colour, 0.35), (1, colour, 0)
    return radial(circle(x, y, radius), "", stops)


def gloss(x, y, length, width, degrees=-40, opacity=0.8):
    """The reflection of the light."""
    return strokes.flat(strokes.oval(x, y, length, width, degrees), WHITE, opacity)


def moved(body, x=MIDDLE, y=MIDDLE, scale=1, degrees=0):
    """A cell's drawing with its middle at (x, y), scaled and turned clockwise."""
    steps = f"translate({x} {y}) rotate({degrees}) scale({scale}) translate(-64 -64)"
    return f'<g transform="{steps}">{body}</g>'


def mirrored(body):
    return f'<g transform="matrix(-1 0 0 1 {CELL} 0)">{body}</g>'


def around(body, count):
    """Copies of a drawing spread evenly around the middle of the cell."""
    return "".join(moved(body, degrees=360 * i / count) for i in range(count))


def faded(body, opacity):
    return f'<g opacity="{opacity}">{body}</g>'


def clipped(body, outline):
    return strokes.clipped(body, strokes.path(outline))


def label(text, x, y, size, colour=WHITE, ink=palette.INK):
    """Outlined lettering centred on x, standing on y."""
    place = f'x="{x}" y="{y}" font-family="Cherry Bomb" font-size="{size}" text-anchor="middle"'
    return (f'<text {place} stroke="{ink}" stroke-width="{size / 5}">{text}</text>'
            f'<text {place} fill="{colour}">{text}</text>')


def radial(outline, geometry, stops):
    """Fills an outline with rings of (share of the radius, colour, opacity)."""
    ramp = "".join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                   for offset, colour, opacity in stops)
    name = f"ramp{zlib.crc32((geometry + ramp).encode()):x}"  # Equal ramps may share a name.
    gradient = f'<radialGradient id="{name}" {geometry}>{ramp}</radialGradient>'
    return gradient + fill(outline, f"url(#{name})")
