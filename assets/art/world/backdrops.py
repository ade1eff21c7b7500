"""What lies behind the board in each land: a view out of focus, so that the pieces stand out."""

from PIL import Image, ImageFilter

from art.hud import bars
from art.ui.paint import box, graded, line, path
from art.world import beach, candy, chocolate, meadow, winter
from art.world.vista import WIDTH, clouds, hill, row, sky
from kit import drawing
from kit.palette import WHITE, lighter

HEIGHT = 784
HORIZON = 400
# Which prop, x, y and scale, in the strip between the largest board and the booster shelf.
VERGE = ((0, 14, 752, 1.35), (1, 84, 744, 0.9), (2, 232, 738, 0.75), (1, 430, 736, 0.7),
         (2, 556, 746, 0.9), (0, 626, 752, 1.35))
HAZE = 0.22
BLUR = 1.3


def _meadow(land):
    return (hill(400, 420, 390, "#c4f090")
            + row(land, ("mill", 530, 420, 0.9), ("sails", 530, 310, 0.9),
                  ("poplar", 440, 425, 0.7),
                  ("cottage", 110, 430, 0.85), ("poplar", 210, 440, 0.6))
            + hill(500, 520, 490, "#a8e468")
            # Nothing low in the middle, where only a hole in the board would show it, cut off.
            + row(land, ("blossom", 45, 650, 1.5), ("poplar", 600, 650, 1.5)))


def _beach(land):
    waves = "".join(path(f"M{(x + y * 7) % WIDTH} {y}q8 7 16 0q8 7 16 0")
                    for y in range(HORIZON + 16, 560, 22) for x in (0, 230, 440))
    return (graded(box(0, HORIZON - 20, WIDTH, 220), "#2db8e6", "#8fecf0")
            + line(waves, WHITE, 2.5, 0.6)
            + row(land, ("boat", 330, 440, 0.8)) + hill(470, 556, 560, WHITE)
            + hill(478, 566, 570, beach.SAND)
            + row(land, ("lighthouse", 85, 490, 1.1), ("bent_palm", 610, 650, 1.9),
                  ("parasol", 90, 660, 1.2)))


def _candy(land):
    return (row(land, ("rainbow", 320, 400, 1.5)) + hill(400, 410, 385, "#e6ccfb")
            + row(land, ("castle", 510, 425, 0.85), ("cupcake", 95, 425, 0.85))
            + hill(500, 515, 495, "#ffd0e8")
            + row(land, ("floss", 40, 650, 1.5), ("mint_floss", 605, 655, 1.5)))


def _chocolate(land):
    return (hill(400, 420, 395, "#f6cc98")
            + row(land, ("pudding", 120, 440, 1), ("cake", 535, 430, 0.95))
            + hill(490, 500, 480, chocolate.MILK) + hill(540, 545, 525, "#f0bc80")
            + row(land, ("rolls", 45, 655, 1.5), ("cherry", 605, 655, 1.5)))


def _winter(land):
    return (row(land, ("pink_peak", 250, 430, 0.9), ("blue_peak", 80, 430, 1.3),
                ("blue_peak", 560, 430, 1.1))
            + hill(410, 420, 405, "#e2f0ff")
            + row(land, ("gingerbread", 500, 460, 0.85), ("blue_fir", 150, 450, 0.7))
            + hill(510, 525, 500, "#f0f8ff")
            + row(land, ("fir", 40, 650, 1.7), ("fir", 605, 655, 1.5)))


# Each land with its view, and the low props of its verge.
VIEWS = (
    (meadow.LAND, _meadow, ("bush", "daisies", "pinks")),
    (beach.LAND, _beach, ("fronds", "shell", "rocks")),
    (candy.LAND, _candy, ("gumdrops", "macarons", "jellies")),
    (chocolate.LAND, _chocolate, ("bush", "toadstools", "truffles")),
    (winter.LAND, _winter, ("drift", "crystals", "rocks")),
)


def _verge(land, props):
    floor = beach.SAND if land.is_sea else land.colours.floor
    return hill(684, 704, 690, lighter(floor, 0.1)) + row(
        land, *((props[which], *place) for which, *place in VERGE))


def backdrop(land, view, props, stall):
    body = (sky(stall.sky, stall.horizon, HORIZON)
            + clouds((80, 170, 0.8), (570, 130, 0.7), (350, 230, 0.45)) + view(land)
            + _verge(land, props))
    picture = drawing.svg(WIDTH, HEIGHT, body).filter(ImageFilter.GaussianBlur(BLUR))
    return Image.blend(picture, Image.new("RGBA", picture.size, stall.horizon), HAZE)


def build(package):
    for number, (view, stall) in enumerate(zip(VIEWS, bars.LANDS), 1):
        package.picture(f"panel/panel_game_{number}.jpg", backdrop(*view, stall))
