"""Short layouts in which pictures appear, move and fade."""

from art.board.paint import CELL, polar
from art.effects.sheet import frame
from kit import layout
from kit.palette import WHITE

LIGHTS = {"glow", "rays", "ring"}  # These brighten what is under them, and so never fade to grey.


class Movie:
    """Measured in cells, whatever the scale it is played at.

    `zoom` is how many times larger than a piece the board shows it.
    """

    def __init__(self, zoom):
        self.zoom = zoom
        self.parts = []
        self.timeline = layout.Timeline()

    def show(self, picture, frames, scale, *, tint=WHITE, path=None, turn=None, hold=0.45):
        """Shows a picture of the effect sheet from the first of `frames` to the second.

        `scale`, `turn` and `path` (in cells) each hold values spread evenly over that time. The
        picture starts to fade when the share `hold` of the time has passed; at 1 it never fades.
        """
        first, last = frames
        name = self.add(frame(picture), tint=tint, opacity=0 if first else 255,
                        additive=picture in LIGHTS)
        appearing = [(0, 0), (first, 255, "step")] if first else [(0, 255)]
        self.timeline.track(name, "opacity", *appearing,
                            (round(first + (last - first) * hold), 255), (last, 0))
        places = path and [(x * CELL, y * CELL) for x, y in path]
        for prop, values in (("scale", scale), ("rotation", turn), ("position", places)):
            if values:
                self.timeline.track(name, prop, *_spread(values, first, last), ease="quad_out")

    def scatter(self, picture, frames, scale, *, count, reach, tints=(WHITE,), start=0.15):
        """Copies of a picture that fly from `start` to about `reach` cells out, base first.

        They dwindle to nothing, since a colour that fades over the dark cells turns muddy.
        """
        for index in range(count):
            degrees = 360 * index / count + 20
            distances = start, reach * (1, 0.72, 0.88)[index % 3]
            path = [polar(distance, degrees, 0, 0) for distance in distances]
            self.show(picture, frames, (scale, 0.8 * scale, 0), tint=tints[index % len(tints)],
                      path=path, turn=[-degrees], hold=1)

    def add(self, picture, **options):
        """Adds a sprite and returns its name, for tracks of the caller's own."""
        name = f"part{len(self.parts)}"
        self.parts.append(layout.sprite(name, picture, **options))
        return name

    def write(self, package, name):
        stage = layout.node("stage", scale=1 / self.zoom, children=self.parts)
        layout.write(package, f"{name}.csb", layout.node("root", children=[stage]), self.timeline)


def _spread(values, first, last):
    steps = max(1, len(values) - 1)
    return [(round(first + (last - first) * i / steps), value) for i, value in enumerate(values)]
