"""The game's colours."""

INK = "#5a2a1c"  # Outlines and text: dark chocolate, never black.
WHITE = "#ffffff"
CREAM = "#fff6e0"
BISCUIT = "#f6dcae"
CARAMEL = "#d9924a"
GOLD = "#ffc629"

RED = "#f43b4a"
BLUE = "#38a8f8"
YELLOW = "#ffd52e"
GREEN = "#62c832"
PURPLE = "#a052e0"
PINK = "#ff8cc6"
ORANGE = "#ff9226"
BERRY = "#f0468c"
GREY = "#b9b0b4"
DUSK = "#2c1038"  # What dims the screen behind a dialog.

PIECES = (RED, BLUE, YELLOW, GREEN, PURPLE, PINK)


def mix(colour, other, share):
    """The colour `share` of the way from one "#rrggbb" to another."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour, share=0.35):
    return mix(colour, WHITE, share)


def darker(colour, share=0.3):
    """Shades lean towards plum, which keeps them from looking muddy."""
    return mix(colour, "#3a0f2e", share)


def edge_of(colour):
    """The outline of something of this colour: a deep tone of the same hue."""
    return mix(darker(colour, 0.2), "#000000", 0.48)
