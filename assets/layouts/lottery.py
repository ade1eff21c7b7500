"""The lottery: a wheel of eight slots under a pointer, and its two buttons."""

from art.ui.paint import around, disc, flat, glint, halo, line, moved, path, puffy, shadow, turned
from art.ui.props import AMBER, golden
from kit import drawing, layout, palette, ui
from kit.palette import BERRY, CREAM, RED, WHITE

SLOTS = 8
RADIUS = 212
PRIZE_RADIUS = 146
SIZE = 500
MIDDLE = SIZE / 2
BULBS = 16
WEDGES = (palette.PINK, palette.BLUE, palette.YELLOW, palette.PURPLE)
BUTTON = (340, 96)
COUNTER = (70, 25)  # Where the game writes the number of the spin, from the button's corner.


def _picture(package, name, size, body, **options):
    file = f"tiger/{name}.png"
    package.picture(file, drawing.svg(*size, body, ui.DENSITY))
    return layout.image(name, file, size=size, **options)


def pie():
    """Slot 0 is at the top, and the others follow clockwise."""
    (left, top), (right, _) = (around(MIDDLE, MIDDLE, RADIUS, side * 180 / SLOTS)
                               for side in (-1, 1))
    wedge = path(f"M{MIDDLE} {MIDDLE}L{left} {top}A{RADIUS} {RADIUS} 0 0 1 {right} {top}Z")
    colours = [palette.lighter(WEDGES[slot % len(WEDGES)], 0.2) for slot in range(SLOTS)]
    wedges = "".join(turned(flat(wedge, colour) + line(wedge, WHITE, 5), slot * 360 / SLOTS,
                            MIDDLE, MIDDLE) for slot, colour in enumerate(colours))
    return wedges + f'<g opacity="0.7">{halo(disc(MIDDLE, MIDDLE, 190), CREAM, 0.2)}</g>'


def tyre():
    """The rim, which stands still."""
    outer, inner = MIDDLE - 12, RADIUS - 4
    circles = (f"M{MIDDLE} {MIDDLE - radius}a{radius} {radius} 0 1 {way} 0 {2 * radius}"
               f"a{radius} {radius} 0 1 {way} 0 {-2 * radius}Z"
               for radius, way in ((outer, 0), (inner, 1)))
    ring = path("".join(circles))
    sockets = "".join(disc(*bulb_place(bulb, MIDDLE), 8) for bulb in range(BULBS))
    return (shadow(ring, 6, 2, 0.35) + puffy(ring, BERRY, 4, 5)
            + puffy(sockets, palette.GOLD, 2, 3, shade=AMBER))


def bulb_place(bulb, middle=0):
    return around(middle, middle, RADIUS + 11, (bulb + 0.5) * 360 / BULBS)


def pointer():
    shape = path("M40 88L13 44A30 30 0 1 1 67 44Z")
    return (shadow(shape, 5, 2, 0.4) + golden(shape, 3.5, 6) + puffy(disc(40, 33, 13), RED, 2.5, 4)
            + glint(36, 28, 4.5))


def lights():
    """Every other bulb shines, in turn."""
    def half(first, shining):
        glows = [ui.icon("glow", 38, at=bulb_place(bulb)) for bulb in range(first, BULBS, 2)]
        keys = (0, shining), (30, 255 - shining), (60, shining)
        return ui.group("", glows, loop=layout.Timeline().track("", "opacity", *keys,
                                                                ease="sine_in_out"))
    return [half(0, 255), half(1, 0)]


def wheel(package):
    slots = []
    for slot in range(SLOTS):
        turn = slot * 360 / SLOTS
        x, y = around(0, 0, PRIZE_RADIUS, turn)
        slots.append(layout.node(f"sprite_{slot}", at=(x, -y), rotation=turn))
    return ui.group("node_panel_tiger", [
        ui.group("panel_pie", [_picture(package, "pie", (SIZE, SIZE), pie()), *slots]),
        _picture(package, "tyre", (SIZE, SIZE), tyre()), *lights(),
        ui.icon("round_pink", 104, at=(0, -3)), ui.icon("star", 60, at=(0, 4)),
        _picture(package, "pointer", (80, 108), moved(pointer(), y=4), at=(0, RADIUS + 14)),
    ], at=(0, 42))


def paid_button():
    """A strip under it, for the counter, belongs to the button."""
    strip = 50
    button = ui.button("button_spin_buy", "Spin", "orange", BUTTON, price=190,
                       price_name="lable_price_tiger", at=(0, -strip / 2))
    return button | {"size": (BUTTON[0], BUTTON[1] + strip), "children": [
        ui.group("", button["children"], at=(0, strip)),
        ui.plate((100, 40), at=COUNTER),
        ui.text("Free spin every 2 hours", 22, box=(220, 30), at=(236, 26)),
    ]}


def build(package):
    ui.dialog(package, "csb_ui_dialog/dialog_tiger.csb", ui.frame("Lucky Wheel", 860, [
        wheel(package),
        ui.group("", [ui.button("button_spin", "Free spin!", size=BUTTON)], at=(0, -286),
                 loop=ui.pulse()),
        ui.group("", [paid_button()], at=(0, -262)),
    ]))
