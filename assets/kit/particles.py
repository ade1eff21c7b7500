"""Particle systems.

    particles.write(package, "particle/sparkle.plist", "particle/star.png", total=20,
                    life=(0.6, 0.2), speed=(160, 60), start_size=24, end_size=4)
"""

from kit import keys

FOREVER = -1
BURST = 0


def write(package, name, picture, *, total, life, duration=BURST, rate=None, spread=(0, 0),
          angle=(90, 180), radius=0, speed=0, drag=0, gravity=(0, 0), swirl=0, sway=0,
          start_size=32, end_size=None, rotation=0, spin=0, start_colour="#ffffff",
          end_colour=None, colours=None, fade_in=0, fade_out=0.3, additive=False, trail=False,
          warm=False):
    """Writes a system of at most `total` particles showing `picture` (a file or a `layout.frame`).

    Life, angle, radius, speed, swirl, sway, sizes, rotation and spin are each a number, or
    (number, variance) for a random value within the variance either way.

    duration      seconds of emitting: BURST (all at once), FOREVER, or a number
    rate          particles a second; by default total / duration, or total / life for FOREVER
    spread        half the width and height of the area where particles are born
    angle         direction of flight in degrees: 0 is right, 90 up
    radius        head start in that direction; with a negative speed particles fly inwards
    drag          how fast the launch speed dies away, per second (3 gives a soft puff)
    swirl         degrees a second around the emitter
    sway          how far a particle rocks from side to side, like a snowflake
    sizes         widths; the height follows the picture's shape; no end size means no change
    rotation      degrees at birth, and spin in degrees a second
    colours       tints of which each particle takes one, on top of the start and end colours
    fade_in/_out  the shares of its life over which a particle appears and disappears
    trail         particles stay behind when the emitter moves
    warm          an endless system starts as if it had been running
    """
    ranges = dict(life=life, angle=angle, radius=radius, speed=speed, swirl=swirl, sway=sway,
                  start_size=start_size, end_size=end_size, rotation=rotation, spin=spin)
    settings = keys.given(
        picture=picture, total=total, duration=duration, spread=list(spread), drag=drag,
        rate=rate or total / (duration if duration > 0 else _varied(life)[0]),
        gravity=list(gravity), start_colour=start_colour, end_colour=end_colour or start_colour,
        colours=colours and list(colours), fade_in=fade_in, fade_out=fade_out, additive=additive,
        trail=trail, warm=warm,
    )
    varied = {field: _varied(value) for field, value in keys.given(**ranges).items()}
    package.plist(name, settings | varied)


def _varied(value):
    return list(value) if isinstance(value, (tuple, list)) else [value, 0]
