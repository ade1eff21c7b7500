"""Where the props stand, and how they move."""

import random
from dataclasses import replace

from art.world import curves
from art.world.geography import DRY, ROAD, ROAD_WIDTH, WET, WIDTH, Survey
from art.world.land import Place
from kit import layout

TAKEN = 1
BUTTON_REACH = (-34 - 36j, 34 + 50j)  # A level's button with its stars.
DOOR_REACH = (-105 - 15j, 105 + 150j)
TRIES_PER_UNIT = 1.5


def _there_and_back(prop, frames, reach):
    return layout.Timeline().track("", prop, (0, -reach), (frames // 2, reach), (frames, -reach),
                                   ease="sine_in_out")


def motions():
    """Timelines that any prop can play about its own place."""
    turns = ((0, -3), (75, 3), (150, -3), (225, 3), (300, -3))
    loops = ((0, 0), (45, 16), (90, -6), (150, 12), (195, -10), (240, 0))
    timelines = {
        "spin": layout.Timeline().track("", "rotation", (0, 0), (720, 360)),
        "swim": _there_and_back("x", 380, 16),
        "bob": _there_and_back("y", 300, 4).track("", "rotation", *turns, ease="sine_in_out"),
        "flit": _there_and_back("x", 240, 30).track("", "y", *loops, ease="sine_in_out"),
    }
    return {name: each.range("Show", 0, each.content()["frames"])
            for name, each in timelines.items()}


class Planter:
    """Scatters props so that none hides the road, a level or a landmark."""

    def __init__(self, ground):
        self.ground = ground
        self.views = Survey()  # What must stay in sight.
        self.plots = Survey()  # Where something stands.
        self.views.mark(curves.band(ROAD, ROAD_WIDTH + 8), TAKEN)

    def reserve(self, region, cutouts):
        """Keeps clear what was set by hand in a region."""
        for point in region.levels():
            self.views.mark_box(point + BUTTON_REACH[0], point + BUTTON_REACH[1], TAKEN)
        self.views.mark_box(region.door() + DOOR_REACH[0], region.door() + DOOR_REACH[1], TAKEN)
        for (x, y), (width, height) in region.land.clearings.items():
            low = complex(x - width / 2, region.base + y - 10)
            self.views.mark_box(low, low + complex(width, height), TAKEN)
        for outline in region.waters + [outline for outline, _ in region.fields]:
            self.views.mark(outline, TAKEN)
        for place in region.land.places:
            foot = complex(place.x, region.base + place.y + place.lift)
            self.views.mark_box(*_core(*cutouts[place.prop].corners(foot, place.scale)), TAKEN)

    def plant(self, region, cutouts):
        """All the places of a region, on the map and from the back to the front."""
        land, dice = region.land, random.Random(region.base)
        places = [replace(place, y=place.y + region.base) for place in land.places]
        for names, soil, elbow_room in ((land.woods, DRY, 14), (land.undergrowth, DRY, 34),
                                        (land.flotsam, WET, 190)):
            if names:
                places += self._scatter(region, cutouts, names, soil, elbow_room, dice)
        return sorted(places, key=lambda place: -place.y)

    def _scatter(self, region, cutouts, names, soil, elbow_room, dice):
        places, span = [], region.top - region.bottom
        reach = 44 + 24j if soil == WET else 22 + 11j
        for _ in range(int(span * TRIES_PER_UNIT)):
            name, scale = names[len(places) % len(names)], 0.85 + 0.25 * dice.random()
            foot = complex(round(dice.random() * WIDTH),
                           round(region.bottom + dice.random() * span))
            low, high = _core(*cutouts[name].corners(foot, scale))
            plot = low, complex(high.real, (low.imag + high.imag) / 2)
            if (self.ground.within(foot - reach, foot + reach) == {soil}
                    and TAKEN not in self.views.within(low, high) | self.plots.within(*plot)):
                room = complex(elbow_room, elbow_room) / 2
                self.plots.mark_box(plot[0] - room, complex(high.real, high.imag - 20) + room,
                                    TAKEN)
                places.append(Place(name, foot.real, foot.imag, scale))
        return places


def _core(low, high):
    """A prop's box without its rounded corners and its shadow."""
    margin = (high.real - low.real) * 0.12
    return low + complex(margin, 4), high - complex(margin, 4)
