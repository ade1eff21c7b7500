"""The five lands stacked into one map, in its units, with y pointing up."""

import functools
import itertools
import math

from PIL import Image, ImageDraw

from art.world import beach, candy, chocolate, curves, meadow, spacing, winter

WIDTH = 640
BOTTOM = -360  # A small screen centres the first level, and so sees below the map's edge.
ROAD_WIDTH = 58
RIVER_WIDTH = 62
CLIFF_HEIGHT = 74
LEVELS_PER_LAND = 25
FIRST_LEVEL_Y = 200
LEVEL_MARGINS = (100, 215)  # Road without levels at the start of a land, and before its door.
LAST_LEVEL_MARGINS = (60, 250)  # The last land is short of road below the palace, and the
# marker on its last level stands clear of the door.
DOOR_BELOW_BORDER = 104
HORIZON_BELOW_TOP = 400

LANDS = tuple(module.LAND for module in (meadow, beach, candy, chocolate, winter))
*BASES, TOP = itertools.accumulate((land.height for land in LANDS), initial=0)
HORIZON = TOP - HORIZON_BELOW_TOP
LAST_BORDER = HORIZON - 200  # The last door stands before the palace.
ENDS = (*BASES[1:], LAST_BORDER)
ROAD = curves.through([(x, y + base) for land, base in zip(LANDS, BASES) for x, y in land.route])


class Region:
    """A land where it lies on the map."""

    def __init__(self, land, base, end):
        self.land, self.base, self.end = land, base, end
        self.bottom = base or BOTTOM
        self.top = min(base + land.height, HORIZON)
        self.border = border(self.bottom)
        self.terraces = [(self._loop(each.outline), each) for each in land.terraces]
        self.fields = [(self._loop(each.outline), each) for each in land.fields]
        rivers = [curves.lifted(curves.through(river), base) for river in land.rivers]
        self.waters = [self._loop(pond) for pond in land.ponds]
        self.waters += [curves.band(river, RIVER_WIDTH)[::-1] for river in rivers]
        self.floor = self.border + [complex(WIDTH + 40, self.top + 40), complex(-40, self.top + 40)]

    def _loop(self, outline):
        return curves.lifted(curves.through(outline, closed=True), self.base)

    def levels(self):
        return list(_levels(self.base, self.end))

    def door(self):
        return ROAD[road_index(self.end - DOOR_BELOW_BORDER)]


@functools.cache
def _levels(base, end):
    start, finish = LAST_LEVEL_MARGINS if base == BASES[-1] else LEVEL_MARGINS
    first = base + start if base else FIRST_LEVEL_Y
    stretch = ROAD[road_index(first):road_index(end - finish)]
    return tuple(spacing.spread(stretch, LEVELS_PER_LAND, BASES.index(base) * LEVELS_PER_LAND + 1))


def road_index(y):
    """Where the road first reaches a height."""
    return next(index for index, point in enumerate(ROAD) if point.imag >= y)


def border(y):
    """A gently waving line across the map, level where the road crosses it."""
    return [complex(x, y + 16 * math.sin(x / 75 + y) * min(1, abs(x - WIDTH / 2) / 220) ** 2)
            for x in range(-40, WIDTH + 44, curves.STEP)]


REGIONS = tuple(map(Region, LANDS, BASES, ENDS))

DRY, WET, STEEP = range(3)


class Survey:
    """A coarse picture of the map that tells what lies where."""

    GRAIN = 4

    def __init__(self):
        self.image = Image.new("L", (WIDTH // self.GRAIN, (TOP - BOTTOM) // self.GRAIN))
        self.pen = ImageDraw.Draw(self.image)

    def _pixel(self, point):
        return point.real / self.GRAIN, (point.imag - BOTTOM) / self.GRAIN

    def mark(self, outline, value):
        self.pen.polygon([self._pixel(point) for point in outline], value)

    def mark_box(self, low, high, value):
        self.pen.rectangle([self._pixel(low), self._pixel(high)], value)

    def within(self, low, high):
        """The values found between two corners, as far as they are on the map."""
        (left, top), (right, bottom) = self._pixel(low), self._pixel(high)
        last = self.image.width - 1
        columns = min(max(left, 0), last), min(max(right, 0), last) + 1
        part = self.image.crop((int(columns[0]), int(top), int(columns[1]), int(bottom) + 1))
        return {value for _, value in part.getcolors()}


def survey_ground():
    """Where the ground is DRY, WET or STEEP."""
    survey = Survey()
    for region in REGIONS:
        survey.mark(curves.lifted(region.floor, -20 if region.land.is_sea else -CLIFF_HEIGHT),
                    STEEP)
        survey.mark(region.floor, WET if region.land.is_sea else DRY)
        for outline, terrace in region.terraces:
            for drop in range(terrace.height + 4, 0, -4):
                survey.mark(curves.lifted(outline, -drop), STEEP)
            survey.mark(outline, DRY)
        for outline in region.waters:
            survey.mark(outline, WET)
    return survey
