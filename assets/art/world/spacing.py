"""Where the levels stand along the road: as evenly as may be, but never so close that the marker
on one level hides the number of the next."""

import functools

import numpy as np
from PIL import Image

from art.world import buttons

LEAST_APART = 88  # Between the middles of two buttons that follow each other.
CLEARANCE = 2  # Between a number and the marker.
OPAQUE = 8  # Alpha from which the marker hides what is under it.
BETWEEN = (215, 425)  # Levels stand clear of the buttons that the game keeps at either side.
SLACK = (0.4, 2.5)  # The shortest and longest step along the road, against an even one.


@functools.cache
def _marker_mask():
    """Where the marker covers, at either end of its beat, in rows from its feet upwards."""
    picture = buttons.marker()
    width, height = picture.size
    covered = np.asarray(picture.getchannel("A")) >= OPAQUE
    size = round(width * buttons.MARKER_SHRUNK), round(height * buttons.MARKER_SHRUNK)
    shrunk = np.asarray(picture.resize(size, Image.LANCZOS).getchannel("A")) >= OPAQUE
    left = (width - size[0]) // 2
    covered[height - size[1]:, left:left + size[0]] |= shrunk
    mask = covered[::-1]
    total = np.zeros((height + 1, width + 1), int)
    total[1:, 1:] = mask.cumsum(0).cumsum(1)
    return total


def hides_number(steps, number):
    """Whether the marker on a level hides the number of the level `steps` away (complex numbers,
    from button middle to button middle)."""
    total = _marker_mask()
    height, width = total.shape[0] - 1, total.shape[1] - 1
    half = np.array(buttons.number_size(number)) / 2 + CLEARANCE
    middle = steps + complex(*buttons.NUMBER_FROM_MIDDLE) - complex(*buttons.MARKER_FROM_MIDDLE)
    left = np.clip(np.floor(middle.real - half[0] + width / 2).astype(int), 0, width)
    right = np.clip(np.ceil(middle.real + half[0] + width / 2).astype(int), 0, width)
    low = np.clip(np.floor(middle.imag - half[1]).astype(int), 0, height)
    high = np.clip(np.ceil(middle.imag + half[1]).astype(int), 0, height)
    return (total[high, right] - total[low, right] - total[high, left] + total[low, left]) > 0


def spread(points, count, first_number):
    """`count` of the road's points, from its first to its last, each `LEAST_APART` from the one
    before and with the next one's number in sight of the marker."""
    points = np.asarray(points)
    even = (len(points) - 1) / (count - 1)
    shortest, longest = max(1, int(even * SLACK[0])), int(even * SLACK[1])
    cost = np.full(len(points), np.inf)
    cost[0] = 0
    apart = (points.real < BETWEEN[0]) | (points.real > BETWEEN[1])
    choices = []
    for number in range(first_number + 1, first_number + count):
        best, choice = np.full(len(points), np.inf), np.zeros(len(points), int)
        for index in np.flatnonzero(~apart[shortest:]) + shortest:
            before = np.arange(max(0, index - longest), index - shortest + 1)
            before = before[np.isfinite(cost[before])]
            steps = points[index] - points[before]
            before = before[(abs(steps) >= LEAST_APART) & ~hides_number(steps, number)]
            if len(before):
                totals = cost[before] + (index - before - even) ** 2
                best[index], choice[index] = totals.min(), before[totals.argmin()]
        cost = best
        choices.append(choice)
    if not np.isfinite(cost[-1]):
        raise ValueError(f"no room on the road for levels {first_number} to {number}")
    chosen = [len(points) - 1]
    for choice in reversed(choices):
        chosen.append(choice[chosen[-1]])
    return [complex(points[index]) for index in reversed(chosen)]
