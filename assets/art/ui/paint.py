"""The brush strokes that give all interface art one look: outlined, puffy and glossy.

Every function returns SVG text. A shape is one or more SVG elements without a colour.
"""

import math

from kit.palette import WHITE, darker, edge_of, lighter


def box(x, y, width, height, radius=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}"/>'


def disc(x, y, radius):
    return f'<circle cx="{x}" cy="{y}" r="{radius}"/>'


def oval(x, y, across, down, turn=0):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" '
            f'transform="rotate({turn} {x} {y})"/>')


def path(data):
    return f'<path d="{data}"/>'


def around(x, y, radius, degrees):
    """The point at a distance from (x, y), clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, radius, waist=0.56, points=5, rounding=0.24):
    """A plump star. `rounding` is the share of each edge that a corner's curve takes."""
    corners = [complex(*around(x, y, radius * (waist if i % 2 else 1), i * 180 / points))
               for i in range(2 * points)]
    steps = []
    for i, corner in enumerate(corners):
        share = rounding / 3 if i % 2 else rounding
        start = corner + (corners[i - 1] - corner) * share
        end = corner + (corners[(i + 1) % len(corners)] - corner) * share
        steps.append(f"{start.real},{start.imag} Q{corner.real},{corner.imag} "
                     f"{end.real},{end.imag}")
    return path("M" + " L".join(steps) + "Z")


def moved(body, x=0, y=0, scale=1, turn=0):
    """Scales and turns about the origin, then moves."""
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{body}</g>'


def turned(body, degrees, x, y):
    return f'<g transform="rotate({degrees} {x} {y})">{body}</g>'


def mirrored(body, width):
    """The body and its mirror image in a picture of that width."""
    return f'{body}<g transform="matrix(-1 0 0 1 {width} 0)">{body}</g>'


def flat(shape, colour, opacity=1):
    return f'<g fill="{colour}" opacity="{opacity}">{shape}</g>'


def line(shape, colour, width, opacity=1):
    return (f'<g fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}">'
            f"{shape}</g>")


def grown(shape, colour, margin):
    return f'<g fill="{colour}" stroke="{colour}" stroke-width="{2 * margin}">{shape}</g>'


def _unique(*values):
    """An id that is the same for the same definition."""
    return f"id{abs(hash(values))}"


def graded(shape, top, bottom, top_opacity=1, bottom_opacity=1):
    name = _unique(top, bottom, top_opacity, bottom_opacity)
    return (f'<linearGradient id="{name}" x2="0" y2="1">'
            f'<stop stop-color="{top}" stop-opacity="{top_opacity}"/>'
            f'<stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_opacity}"/>'
            f'</linearGradient><g fill="url(#{name})">{shape}</g>')


def halo(shape, colour, solid=0):
    """Fades out from the middle, starting at the share `solid` of the way."""
    name = _unique(colour, solid)
    return (f'<radialGradient id="{name}"><stop offset="{solid}" stop-color="{colour}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            f'<g fill="url(#{name})">{shape}</g>')


def clipped(body, shape):
    name = _unique(shape)
    return f'<clipPath id="{name}">{shape}</clipPath><g clip-path="url(#{name})">{body}</g>'


def _filtered(body, steps):
    name = _unique(steps)
    return (f'<filter id="{name}" x="-30%" y="-30%" width="160%" height="160%" '
            f'color-interpolation-filters="sRGB">{steps}</filter>'
            f'<g filter="url(#{name})">{body}</g>')


def shadow(shape, drop=4, blur=2, opacity=0.3):
    body = moved(flat(shape, darker(WHITE, 1), opacity), y=drop)
    return _filtered(body, f'<feGaussianBlur stdDeviation="{blur}"/>')


def rim(shape, colour, depth, opacity=1):
    """A soft band inside the shape: along its top, or along its bottom for a negative depth."""
    return _filtered(shape, (
        f'<feOffset dy="{depth}"/><feGaussianBlur stdDeviation="{abs(depth) / 4}"/>'
        '<feComposite in="SourceAlpha" operator="out" result="band"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
        '<feComposite in2="band" operator="in"/>'))


def puffy(shape, colour, outline=3.5, depth=5, shade=None):
    """A sweet of that shape: outlined, lit from above, `shade` along its underside."""
    shade = shade or darker(colour, 0.28)
    return (grown(shape, edge_of(shade), outline)
            + graded(shape, lighter(colour, 0.3), colour)
            + rim(shape, shade, -depth) + rim(shape, WHITE, depth * 0.55, 0.6))


def gloss(shape, strength=0.6):
    return graded(shape, WHITE, WHITE, strength, strength / 6)


def glint(x, y, size, turn=-35):
    """The bright spot of a polished surface."""
    return flat(oval(x, y, size, size * 0.55, turn), WHITE, 0.9)


def twinkle(x, y, size, colour=WHITE):
    rays = path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z")
    return flat(moved(rays, x, y, size / 10), colour)
