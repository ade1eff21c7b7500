"""The ground of the map as one picture: floors, cliffs, water and the road.

It is drawn with y pointing up, and without filters, which would be slow at this size.
"""

import itertools
import random

from art.ui.paint import (
    around, box, clipped, disc, flat, graded, grown, halo, line, moved, oval, path, twinkle,
)
from art.world import curves
from art.world.curves import lifted, polygon, polyline
from art.world.geography import (
    BOTTOM, CLIFF_HEIGHT, HORIZON, REGIONS, ROAD, ROAD_WIDTH, TOP, WET, WIDTH, border, road_index,
)
from art.world.paint import SHADE, WOOD, dashed, deeper, faint, flat_ended
from kit import drawing
from kit.palette import CREAM, WHITE, darker, lighter

DENSITY = 0.75  # Pixels to a unit. The ground is soft, so the screen's own density is enough.
SHORE = "#ffe9a6"
DOILY_RADIUS = 37


def _edge(colour):
    return darker(colour, 0.5)


def _anywhere(dice, low, high, spacing):
    """Places all over a stretch of the map, about `spacing` apart."""
    return [(x + dice.random() * spacing, y + dice.random() * spacing)
            for y in range(int(low), int(high), spacing) for x in range(-20, WIDTH, spacing)]


def _texture(colour, specks, low, high):
    """Patches, tufts and specks, so that no ground is flat."""
    dice = random.Random(low)
    light, dark = lighter(colour, 0.3), deeper(colour, 0.2)
    patches = "".join(
        halo(oval(x, y, 70 + 60 * dice.random(), 40 + 30 * dice.random()),
             light if index % 2 else deeper(colour, 0.07), 0.25)
        for index, (x, y) in enumerate(_anywhere(dice, low, high, 170)))
    tufts = "".join(path(f"M{x:.0f} {y:.0f}q4 8 8 0q4 8 8 0")
                    for x, y in _anywhere(dice, low, high, 78))
    bits = "".join(flat(oval(x, y, 3.6, 2, dice.random() * 80 - 40), specks[index % len(specks)],
                        0.85)
                   for index, (x, y) in enumerate(_anywhere(dice, low, high, 52)))
    return patches + line(tufts, dark, 2.2, 0.7) + bits


def _ripples(colour, low, high):
    dice = random.Random(low)
    deeps = "".join(halo(oval(x, y, 120, 60), deeper(colour, 0.1), 0.1)
                    for x, y in _anywhere(dice, low, high, 210))
    waves = "".join(path(f"M{x:.0f} {y:.0f}q6 -6 12 0q6 -6 12 0")
                    for x, y in _anywhere(dice, low, high, 56))
    return deeps + line(waves, lighter(colour, 0.55), 2.4, 0.75)


def _extent(outline):
    heights = [point.imag for point in outline]
    return min(heights) - 40, max(heights)


def _raised(outline, rim, height, colour, colours):
    """A slab of layer cake, whose top hangs over its side in drops along `rim`."""
    drops = range(height, 0, -3)
    body = "".join(polygon(lifted(outline, -drop)) for drop in drops[::2])
    layers = "".join(flat(polygon(lifted(outline, -drop)),
                          colours.strata[(drop - 1) * len(colours.strata) // height])
                     for drop in drops)
    reach = min(height * 0.3, 16)
    lobes = "".join(oval(point.real, point.imag - 3, 11, 4
                         + reach * (0.5, 1, 0.35, 0.8, 0.6)[index % 5])
                    for index, point in enumerate(rim[::5]) if index * 5 + 1 < len(rim)
                    and rim[index * 5 + 1].real - point.real > 2)
    top = polygon(outline)
    return (faint(grown(polygon(lifted(outline, -height - 9)), SHADE, 4), 0.13)
            + grown(body, _edge(colours.strata[-1]), 2.2) + layers
            + moved(flat(lobes, SHADE, 0.16), y=-4) + grown(top + lobes, deeper(colour, 0.45), 1.8)
            + flat(lobes, deeper(colour, 0.07)) + flat(top, colour)
            + clipped(_texture(colour, colours.specks, *_extent(outline))
                      + line(top, WHITE, 8, 0.35), top))


def _sunken(outlines, colours, bank):
    """Water that lies below its banks."""
    shape = "".join(map(polygon, outlines))
    surface = "".join(polygon(lifted(outline, -11)) for outline in outlines)
    low, high = _extent([point for outline in outlines for point in outline])
    middle = "".join(polygon(curves.beside(outline, 9)) for outline in outlines)
    water = (flat(surface, lighter(colours.water, 0.35)) + moved(flat(middle, colours.water), y=-7)
             + clipped(_ripples(colours.water, low, high), surface))
    return (grown(shape, bank, 10) + grown(shape, _edge(colours.strata[0]), 2)
            + clipped(flat(shape, colours.strata[0]) + water, shape))


def _field(outline, colour):
    low, high = _extent(outline)
    furrows = "".join(path(f"M0 {y}H{WIDTH}") for y in range(int(low), int(high), 18))
    shape = polygon(outline)
    return (grown(shape, darker(colour, 0.25), 4) + flat(shape, colour)
            + clipped(line(furrows, darker(colour, 0.16), 6), shape))


def _surf(shape):
    return line(shape, WHITE, 64, 0.2) + line(shape, WHITE, 34, 0.25) + line(shape, WHITE, 15, 0.9)


def _region(region):
    colours, floor = region.land.colours, polygon(region.floor)
    if region.land.is_sea:
        shore = polyline(region.border)
        body = (moved(line(shore, deeper(SHORE, 0.3), 44), y=-14)
                + moved(line(shore, SHORE, 40), y=-14)
                + flat(floor, colours.water)
                + clipped(_ripples(colours.water, region.bottom, region.top) + _surf(shore), floor)
                + "".join(_surf(polygon(lifted(outline, -each.height)))
                          for outline, each in region.terraces))
    else:
        body = _raised(region.floor, region.border, CLIFF_HEIGHT, colours.floor, colours)
    body += "".join(_field(outline, field.colour) for outline, field in region.fields)
    if region.waters:
        body += _sunken(region.waters, colours, lighter(colours.floor, 0.45))
    return body + "".join(_raised(outline, outline, terrace.height, terrace.colour, colours)
                          for outline, terrace in region.terraces)


def _road(points, colours):
    course = polyline(points)
    return flat_ended(
        moved(line(course, SHADE, ROAD_WIDTH + 12, 0.12), y=-6)
        + moved(line(course, _edge(colours.kerb), ROAD_WIDTH + 4), y=-3)
        + line(course, _edge(colours.kerb), ROAD_WIDTH + 4) + line(course, colours.kerb, ROAD_WIDTH)
        + "".join(dashed(line(polyline(curves.beside(points, side * (ROAD_WIDTH / 2 - 3.5))),
                               lighter(colours.kerb, 0.7), 7), 11, 11) for side in (-1, 1))
        + line(course, darker(colours.kerb, 0.15), ROAD_WIDTH - 13)
        + line(course, colours.road, ROAD_WIDTH - 17)
    ) + dashed(line(course, colours.kerb, 7, 0.6), 0.1, 15)


def _bridge(points):
    course, width = polyline(points), ROAD_WIDTH + 10
    rails = [curves.beside(points, side * width / 2) for side in (-1, 1)]
    posts = "".join(disc(post.real, post.imag + 2, 6)
                    for rail in rails for post in curves.spread(rail, len(rail) // 11 + 2))
    ropes = "".join(map(polyline, rails))
    deck = (moved(line(course, SHADE, width + 8, 0.2), y=-10) + line(course, darker(WOOD), width)
            + dashed(line(course, "#eab064", width), 11, 2.5))
    return (flat_ended(deck) + line(ropes, _edge(WOOD), 9) + line(ropes, WOOD, 5)
            + moved(grown(posts, _edge(WOOD), 2), y=-3) + grown(posts, _edge(WOOD), 2)
            + flat(posts, CREAM))


def _bridges(survey):
    """Planks wherever the road has water under it."""
    def is_wet(index):
        return any(WET in survey.within(point, point) for point in ROAD[index - 5:index + 6:5])

    runs = [list(run) for wet, run in itertools.groupby(range(5, len(ROAD)), is_wet) if wet]
    return "".join(_bridge(ROAD[run[0]:run[-1] + 1]) for run in runs)


def _stairs(region):
    x, colours = ROAD[road_index(region.base)].real, region.land.colours
    steps = ""
    for step in range(6):
        half, y = ROAD_WIDTH / 2 + 16 - 2 * step, region.base - CLIFF_HEIGHT - 8 + 15 * step
        tread = box(x - half, y, 2 * half, 20, 6)
        steps += (grown(tread, _edge(colours.kerb), 2) + flat(tread, colours.kerb)
                  + flat(box(x - half, y + 6, 2 * half, 14, 5), colours.road))
    return steps


def _roads(survey):
    cuts = [0, *(road_index(region.base - 20) for region in REGIONS[1:]), len(ROAD)]
    stretches = list(zip(REGIONS, cuts, cuts[1:]))
    return ("".join(_road(ROAD[first:last + 1], region.land.colours)
                    for region, first, last in stretches)
            + _bridges(survey)
            + "".join(_stairs(region) for region in REGIONS[1:] if not region.land.is_sea))


def _doily(point, colours):
    """The game fixes the size of a level's button; this gives it more weight on the road."""
    x, y = point.real, point.imag
    frill = "".join(disc(*around(x, y, DOILY_RADIUS - 6, turn), 7) for turn in range(0, 360, 20))
    shape = disc(x, y, DOILY_RADIUS - 6) + frill
    return (flat(disc(x, y - 6, DOILY_RADIUS + 3), SHADE, 0.16)
            + moved(grown(shape, _edge(colours.kerb), 2), y=-2)
            + grown(shape, _edge(colours.kerb), 2) + flat(shape, WHITE)
            + flat(disc(x, y, DOILY_RADIUS - 6), lighter(colours.kerb, 0.3)))


def _doilies():
    return "".join(_doily(point, region.land.colours)
                   for region in REGIONS for point in region.levels())


def _night_sky():
    horizon = border(HORIZON)
    sky = polygon(horizon + [complex(WIDTH + 40, TOP), complex(-40, TOP)])
    dice = random.Random(TOP)
    stars = "".join(twinkle(x, y, 2 + 5 * dice.random())
                    for x, y in _anywhere(dice, HORIZON + 60, TOP, 62))
    lights = "".join(halo(oval(x, HORIZON + y, 260, 55, turn), colour) for x, y, turn, colour in (
        (150, 230, 14, "#7dffd0"), (480, 200, -12, "#ff9be0")))
    return (graded(sky, "#c9c4ff", "#3c3f9e") + faint(lights, 0.55) + stars
            + line(polyline(horizon), WHITE, 6))


def picture(survey):
    """The whole ground, from TOP down to BOTTOM."""
    body = "".join(map(_region, REGIONS)) + _night_sky() + _roads(survey) + _doilies()
    return drawing.svg(WIDTH, TOP - BOTTOM, f'<g transform="matrix(1 0 0 -1 0 {TOP})">{body}</g>',
                       DENSITY)
