"""What lies behind the board in each land."""

from art.hud.bars import LANDS
from art.ui.paint import box, disc, flat, graded, halo, moved, path, rim
from kit import drawing
from kit.palette import WHITE, darker, lighter

WIDTH, HEIGHT = 640, 784


def backdrop(land):
    cloud = box(-34, -6, 68, 18, 9) + disc(-10, -6, 14) + disc(11, -4, 11)
    body = graded(box(0, 0, WIDTH, 460), land.sky, land.horizon) + halo(disc(320, 400, 260), WHITE)
    body += "".join(moved(flat(cloud, WHITE, 0.8), *place)
                    for place in ((90, 130, 1.8), (520, 200, 2.2), (300, 80, 1.2)))
    for top, swing, pale in ((400, 70, 0.5), (500, -80, 0.25), (640, 60, 0)):
        hill = path(f"M0 {top}Q160 {top - swing} 320 {top}T640 {top}V{HEIGHT + 20}H0Z")
        colour = lighter(land.hills, pale)
        body += graded(hill, colour, darker(colour, 0.15)) + rim(hill, WHITE, 6, 0.45)
    return drawing.svg(WIDTH, HEIGHT, body)


def build(package):
    for number, land in enumerate(LANDS, 1):
        package.picture(f"panel/panel_game_{number}.jpg", backdrop(land))
