"""What a land is made of.

Places are (x, y) from the land's lower-left corner, y pointing up. Outlines run anticlockwise, and
rivers from left to right.
"""

from dataclasses import dataclass, field


@dataclass(frozen=True)
class Colours:
    floor: str
    water: str
    road: str
    kerb: str
    strata: tuple  # The layers of a cliff, from the top down.
    specks: tuple  # What is strewn over the floor.


@dataclass(frozen=True)
class Terrace:
    """Raised ground. In a land of water it is an island."""

    outline: tuple
    colour: str
    height: int = 30


@dataclass(frozen=True)
class Field:
    """Flat ground of another colour, in furrows."""

    outline: tuple
    colour: str


@dataclass(frozen=True)
class Place:
    """A prop set by hand. `motion` is one of the motions of `scenery.py`."""

    prop: str
    x: float
    y: float
    scale: float = 1
    motion: str = None
    lift: float = 0  # For a part of another prop: how far above the ground it is fixed.


@dataclass(frozen=True)
class Land:
    name: str
    height: int
    colours: Colours
    # The road's course after it has entered the land. Where it carries levels it keeps between
    # x 222 and 418: the buttons at the screen's sides, and their light, stand over the rest of the
    # width, and the map scrolls beneath them.
    route: tuple
    props: dict
    places: tuple
    woods: tuple  # The tall props that are scattered wherever there is room,
    undergrowth: tuple  # and the low ones that fill the gaps.
    terraces: tuple = ()
    fields: tuple = ()
    ponds: tuple = ()
    rivers: tuple = ()
    flotsam: tuple = ()  # Scattered over open water.
    is_sea: bool = False
    clearings: dict = field(default_factory=dict)  # Kept free: {(x, y): (width, height)}.
