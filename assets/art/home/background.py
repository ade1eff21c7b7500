"""The home screen's view over the meadow, and the stars that glitter around the logo."""

from art.ui.paint import around, flat, graded, line, moved, oval, path
from art.world import candy, meadow, vista
from art.world.paint import dashed, flat_ended, sticker
from kit import drawing, particles, ui
from kit.palette import CREAM, WHITE, darker

HEIGHT = 1067
LOGO = (320, 430)


def _sunburst():
    rays = "".join(path("M0 0L{} {}L{} {}Z".format(*around(0, 0, 800, turn),
                                                   *around(0, 0, 800, turn + 10)))
                   for turn in range(0, 360, 20))
    return moved(flat(rays, WHITE, 0.13), *LOGO)


def _road():
    colours = meadow.LAND.colours
    course = path("M330 742C250 780 400 800 290 860C190 915 150 980 140 1090H520"
                  "C500 990 420 950 420 890C440 810 300 786 352 742Z")
    pebbles = "".join(oval(x, y, size, size * 0.45) for x, y, size in (
        (322, 812, 7), (350, 850, 9), (290, 905, 12), (372, 935, 10), (245, 975, 11),
        (330, 1005, 15),
        (410, 1030, 11), (265, 1048, 13)))
    return (line(course, darker(colours.kerb, 0.4), 18) + line(course, colours.kerb, 14)
            + flat_ended(dashed(line(course, CREAM, 14), 14, 14))
            + line(course, darker(colours.kerb), 3)
            + graded(course, "#fff6d8", colours.road) + flat(pebbles, colours.kerb, 0.35))


def _harvest():
    """Fruit heaped in the lower corners."""
    bushes = vista.row(meadow.LAND, ("bush", 20, 985, 1.7), ("bush", 625, 975, 1.7),
                       ("bush", 100, 1030, 1.6),
                       ("bush", 545, 1030, 1.6), ("bush", 165, 1085, 1.7), ("bush", 480, 1085, 1.7))
    fruit = (("🍇", 40, 960, 96, -14), ("🍊", 132, 1022, 84, 0), ("🍓", 52, 1036, 100, -18),
             ("🍍", 606, 938, 124, 12), ("🍒", 516, 1020, 88, 8), ("🍉", 598, 1036, 104, -10))
    return bushes + "".join(sticker(*each) for each in fruit)


def picture():
    green, far = meadow.LAND, candy.LAND
    body = (
        vista.sky("#3fb0f8", "#dff6ff", 720) + _sunburst()
        + vista.clouds((70, 130, 0.95), (600, 80, 0.8), (330, 60, 0.45), (610, 600, 0.7),
                       (20, 610, 0.6))
        + vista.row(far, ("balloon", 480, 215, 0.85))
        + vista.hill(690, 715, 680, "#f7c4ea")
        + vista.row(far, ("blue_lolly", 250, 730, 0.5), ("red_lolly", 440, 722, 0.55),
                    ("castle", 340, 738, 0.62))
        + vista.hill(735, 742, 750, "#b4ec6c")
        + vista.row(green, ("poplar", 190, 745, 0.7), ("mill", 545, 765, 0.95),
                    ("sails", 545, 649, 0.95),
                    ("blossom", 460, 770, 0.7), ("orange_tree", 625, 790, 0.9))
        + vista.hill(810, 830, 835, "#93dc54") + _road()
        + vista.row(green, ("apple_tree", 20, 810, 1.25), ("berry_house", 120, 850, 1.1),
                    ("sheep", 575, 850, 1.05), ("daisies", 480, 832, 1.2),
                    ("toadstools", 232, 826, 0.9), ("pinks", 60, 895, 1.1),
                    ("butterfly", 170, 640, 1.2))
        + _harvest())
    return drawing.svg(vista.WIDTH, HEIGHT, body, ui.DENSITY)


def build(package):
    package.picture("pic_background/background_menu.jpg", picture())
    particles.write(package, "particle/particle_homepage_star.plist", ui.picture("twinkle"),
                    total=22, life=(1.8, 0.6), duration=particles.FOREVER, spread=(290, 170),
                    speed=(10, 8), start_size=(34, 14), end_size=8, spin=(0, 50), fade_in=0.35,
                    colours=(WHITE, WHITE, "#fff2a0"), warm=True)
