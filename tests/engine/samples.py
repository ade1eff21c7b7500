"""Writes the small package of plain colours that the engine's tests load, with the real writers.

Usage: samples.py FOLDER, with the asset sources on PYTHONPATH.
"""

import sys

from PIL import Image

from kit import bitmap_font, drawing, layout, particles
from kit.package import Package
from kit.skeleton import Skeleton

RED, GREEN, BLUE, WHITE = "#ff0000", "#00ff00", "#0000ff", "#ffffff"


def block(colour, width=20, height=20):
    return Image.new("RGBA", (width, height), colour)


def row(*colours):
    """Blocks of 20 x 20 side by side."""
    image = drawing.blank(20 * len(colours), 20)
    for index, colour in enumerate(colours):
        image.paste(block(colour), (20 * index, 0))
    return image


def write_pictures(package):
    for name, colour in dict(red=RED, green=GREEN, blue=BLUE, white=WHITE).items():
        package.picture(f"{name}.png", block(colour))
    package.picture("strip.png", row(RED, GREEN, BLUE))
    package.picture("framed.png", drawing.placed(block(RED, 30, 30), block(GREEN, 18, 14), 13, 15))
    package.sheet("tex/sheet", {"red": block(RED), "blue": block(BLUE)})
    bitmap_font.write(package, "blocks", {"a": block(RED, 10), "é": block(BLUE, 30)}, kerning=2)
    package.bytes("fonts/font_normal.ttf", drawing.TEXT_FONT.read_bytes())


def write_layouts(package):
    box = layout.sprite("box", layout.frame("tex/sheet", "red"))
    motion = layout.Timeline().range("Show", 0, 30).range("Close", 45, 60)
    motion.track("box", "position", (0, (0, 100)), (30, (300, 100)), (45, (300, 100)),
                 (60, (400, 100), "quad_in"))
    motion.track("box", "picture", (0, layout.frame("tex/sheet", "red")), (20, "blue.png"))
    motion.track("panel", "opacity", (45, 255), (60, 0))
    motion.track("absent", "rotation", (0, 0), (60, 90))
    motion.track("", "visible", (0, True), (60, False))
    panel = layout.node("panel", children=[box])
    layout.write(package, "motion.csb", layout.node("root", children=[panel]), motion)

    spin = layout.Timeline().track("", "rotation", (0, 0), (60, 360))
    title = layout.text("", "Play", 20, at=(0, 4))
    layout.write(package, "widgets.csb", layout.node("root", size=(480, 800), children=[
        layout.button("button", "red.png", at=(100, 700), size=(120, 60), title=title, z=2),
        layout.image("image", "framed.png", insets=(4, 8, 8, 8), size=(200, 100), at=(300, 700),
                     custom='Prop(Key="value");', loop=spin),
        layout.text("text", "Hello", outline=(RED, 2), shadow=(BLUE, 0, -2), box=(100, 40)),
        layout.bitmap_text("bitmap", "aé", "blocks.fnt"),
        layout.strip_text("strip", "012", "strip.png", (20, 20), kerning=-5),
        layout.loading_bar("bar", "green.png", percent=40),
        layout.text_field("field", size=(200, 100), max_length=4, placeholder="Type"),
        layout.scroll_view("scroll", 1000, size=(100, 200), children=[layout.node("inside")]),
        layout.panel("shade", colour="#0000ff80", size=(50, 50), at=(400, 400), touchable=True),
        layout.particles("sparks", "burst.plist", visible=False),
        layout.nested("nested", "motion.csb", play="once", at=(0, 300)),
    ]))


def write_particles(package):
    still = dict(start_size=10, fade_out=0)
    particles.write(package, "burst.plist", layout.frame("tex/sheet", "red"), total=30, life=1,
                    angle=0, speed=100, gravity=(0, -200), **still)
    particles.write(package, "stream.plist", "white.png", total=100, life=1, spread=(100, 100),
                    duration=particles.FOREVER, **still)
    particles.write(package, "trail.plist", "green.png", total=100, life=2, trail=True,
                    duration=particles.FOREVER, **still)


def write_skeleton(package):
    arm = Skeleton({"hand": block(RED), "fist": block(BLUE), "glove": block(GREEN)})
    arm.bone("arm").bone("wrist", "arm", at=(100, 0)).slot("hand", "wrist")
    arm.skin("winter", {"hand": "glove"})
    arm.animation("rest", 1)
    arm.animation("instant")
    arm.animation("reach", 1).bone("wrist", "x", (0, 100))
    swing = arm.animation("swing").bone("arm", "rotation", (0, 0), (1, 180), ease="linear")
    swing.slot("hand", "picture", (0, "hand"), (0.75, "fist"))
    arm.write(package, "arm")


if __name__ == "__main__":
    for write in (write_pictures, write_layouts, write_particles, write_skeleton):
        write(Package(sys.argv[1]))
