"""What is built into a level's cells: walls, exits, portals, cannons, roads, chocolate sources."""

from art.board.obstacles import (CHOCOLATE, STEEL, WHITE_CHOCOLATE, boulder, cherry_basket,
                                 chocolate, down_arrow)
from art.board.paint import (CELL, around, box, circle, cord, edge_colour, fill, flat, gloss, line,
                             moved, oval, picture, pictures, polar, solid, spiral, tile, twinkle)
from art.board.specials import lit_bomb
from kit import drawing
from kit.palette import CREAM, GOLD, GREEN, RED, WHITE, darker

GATE_FRAMES = 12
PORTAL = "#4ff0ff"
CANNON = "#ff7a59"
BELT = "#19b8b0"


def wall():
    """A candy cane lying along the top of a cell, a little longer than the cell is wide."""
    stripes = line("".join(f"M{x} 28l16-28" for x in range(-4, 140, 22)), RED, 10)
    return picture(solid(box(3, 4, 134, 16, 8), WHITE, stripes, 3), 140, 24)


def exit_arrow():
    return picture(solid(circle(28, 28, 23), GREEN, edge=3) + down_arrow(28, 29, 0.34), 56, 56)


def gate(step):
    """A portal seen from the side, with sparks circling its rim."""
    ring = oval(64, 20, 54, 11)
    body = line(ring, PORTAL, 15, 0.3) + fill(ring, "#5a2ad0") + cord(ring, PORTAL, 5, 1.5)
    for spark in range(3):
        x, y = polar(52, 120 * (spark + step / GATE_FRAMES), 0, 0)
        body += fill(twinkle(64 + x, 20 + y / 5, 10), WHITE)
    return picture(body, CELL, 40)


def cannon():
    """Points down. Its load is drawn behind it and shows through the window."""
    window = "M50 31a33 33 0 0 0 0 66H78a33 33 0 0 0 0-66Z"
    muzzle = solid("M38 96H90L96 116H32Z", STEEL, edge=3)
    muzzle += solid(box(26, 115, 76, 10, 5), GOLD, edge=3)
    casing = solid(box(5, 19, 118, 90, 40) + window, CANNON, edge=3.5)
    glass = fill(window, WHITE, 0.14) + cord(window, GOLD, 4, 1.5) + gloss(38, 43, 9, 3, -28, 0.6)
    return solid(box(46, 8, 36, 18, 6), GOLD, edge=3) + muzzle + casing + glass


def cannon_load(body):
    """Small enough for two to share the window."""
    return drawing.outlined(picture(moved(body, 32, 32, 0.38), 64, 64), 1.5, CREAM)


def chocolate_vat():
    rivets = around(flat(circle(19, 19, 4.5), GOLD, 1.5), 4)
    return solid(tile(5, 18), STEEL) + rivets + flat(circle(64, 64, 48), darker(CHOCOLATE), 3)


def chocolate_twist():
    swirl = around(line(spiral(0.8, 3, 44), WHITE_CHOCOLATE, 6), 2)
    pool = circle(64, 64, 46)
    return fill(pool, CHOCOLATE) + swirl + line(pool, edge_colour(CHOCOLATE), 4)


def _rails(outline):
    return cord(outline, STEEL, 7, 2)


def straight_road():
    """Carries pieces to the right. The belt is see-through, since jelly lies under it."""
    slats = line("".join(f"M{x} 12V116" for x in range(8, CELL, 16)), WHITE, 3, 0.25)
    arrows = "".join(flat(f"M{x} {y - 9}l16 9l-16 9Z", GOLD, 2)
                     for x in (12, 100) for y in (12, 116))
    return (fill(box(0, 10, CELL, 108, 0), BELT, 0.55) + slats + _rails("M-9 10H137M-9 118H137")
            + arrows)


def road_corner():
    """Joins the right side to the bottom, in either direction."""
    outer, inner = "M137 10H64A54 54 0 0 0 10 64V137", "M137 118H128A10 10 0 0 0 118 128V137"
    belt = "M128 10H64A54 54 0 0 0 10 64V128H118A10 10 0 0 1 128 118Z"
    slats = "".join("M{} {}L{} {}".format(*polar(16, -degrees, CELL, CELL),
                                          *polar(116, -degrees, CELL, CELL))
                    for degrees in range(9, 90, 12))
    return fill(belt, BELT, 0.55) + line(slats, WHITE, 3, 0.25) + _rails(outer + inner)


def road_parts():
    """A knob and half bars, from which a road can be put together too."""
    bar = picture(_rails("M-9 12H73"), 64, 24)
    return {
        "map_road_bar_c.png": picture(moved(solid(circle(64, 64, 50), GOLD, around(
            line("M64 22V44", darker(GOLD), 10), 4), 8), 20, 20, 0.31), 40, 40),
        "map_road_bar_h.png": bar,
        "map_road_bar_v.png": bar.rotate(90, expand=True),
    }


def frames():
    level_wall = wall()
    whole_cells = pictures({
        "map_canon": cannon(),
        "map_chocolate": chocolate_vat(),
        "map_chocolate_twist": chocolate_twist(),
        "map_road_bar": straight_road(),
        "map_road_angle": road_corner(),
    })
    gates = {f"map_gate{step}.png": gate(step) for step in range(GATE_FRAMES)}
    return whole_cells | gates | road_parts() | {
        "map_bar_d0.png": level_wall.rotate(-90, expand=True),
        "map_bar_d1.png": level_wall,
        "map_exit.png": exit_arrow(),
        "map_fruit12.png": cannon_load(cherry_basket()),
        "map_bomb.png": cannon_load(lit_bomb(62, 72, 46)),
        "map_move_stone.png": cannon_load(boulder(1)),
        "map_chocolate_piece.png": cannon_load(chocolate(1)),
    }
