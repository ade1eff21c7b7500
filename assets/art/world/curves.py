"""Smooth lines through a few points. A point is a complex number, x + y * 1j."""

import cmath

STEP = 4  # Units between the points of a line.
SAMPLES = 24


def through(corners, closed=False):
    """A Catmull-Rom curve through (x, y) pairs, as points STEP apart."""
    points = [complex(*corner) for corner in corners]
    points = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    dense = [
        b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
        for a, b, c, d in zip(points, points[1:], points[2:], points[3:])
        for t in (sample / SAMPLES for sample in range(SAMPLES))
    ]
    return _evenly(dense + [points[-2]])


def _evenly(dense):
    points, to_go = dense[:1], STEP
    for start, end in zip(dense, dense[1:]):
        while abs(end - start) >= to_go:
            start += (end - start) / abs(end - start) * to_go
            points.append(start)
            to_go = STEP
        to_go -= abs(end - start)
    return points


def across(points, index):
    """The unit step to the left of the line."""
    ahead = points[min(index + 1, len(points) - 1)] - points[max(index - 1, 0)]
    return cmath.rect(1, cmath.phase(ahead)) * 1j


def beside(points, distance):
    """The line moved to its left, or to its right for a negative distance."""
    return [point + across(points, index) * distance for index, point in enumerate(points)]


def band(points, width):
    """The outline of a strip along the line."""
    return beside(points, width / 2) + beside(points, -width / 2)[::-1]


def lifted(points, height):
    return [point + height * 1j for point in points]


def spread(points, count):
    """So many of the points, evenly from the first to the last."""
    return [points[round(index * (len(points) - 1) / (count - 1))] for index in range(count)]


def polyline(points):
    return f'<polyline points="{_pairs(points)}"/>'


def polygon(points):
    return f'<polygon points="{_pairs(points)}"/>'


def _pairs(points):
    return " ".join(f"{point.real:.1f},{point.imag:.1f}" for point in points)
