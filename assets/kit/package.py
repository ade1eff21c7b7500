"""The package that a recipe writes into."""

import json
import plistlib
from pathlib import Path

from PIL import Image

PADDING = 4  # Pixels around each frame of a sheet, so that none bleeds when scaled down.
LARGEST_SHEET = 2048


class Package:
    """Writes files of the package and remembers their names."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.written = []

    def path(self, name):
        """Claims a name and returns where to write it."""
        self.written.append(name)
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def bytes(self, name, content):
        self.path(name).write_bytes(content)

    def text(self, name, content):
        self.bytes(name, content.encode())

    def json(self, name, value):
        self.text(name, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def plist(self, name, value):
        self.bytes(name, plistlib.dumps(value))

    def picture(self, name, image):
        """Saves a Pillow image, as JPEG or PNG by its name."""
        if name.endswith(".jpg"):
            image.convert("RGB").save(self.path(name), quality=92, subsampling=0)
        else:
            image.convert("RGBA").save(self.path(name), compress_level=3)

    def sheet(self, name, frames):
        """Packs {frame name: image} into name.png and lists the frames in name.plist."""
        image, places = pack(frames)
        self.picture(f"{name}.png", image)
        self.plist(f"{name}.plist", {"texture": f"{Path(name).name}.png", "frames": places})


def pack(frames):
    """Returns one image of all frames, and {name: [x, y, width, height]} from its top left."""
    for width in (256, 512, 1024, LARGEST_SHEET):
        places, height = _shelve(frames, width)
        if height <= width and all(x + w + PADDING <= width for x, _, w, _ in places.values()):
            break
    else:
        raise ValueError(f"the frames do not fit a sheet of {LARGEST_SHEET} x {LARGEST_SHEET}")

    sheet = Image.new("RGBA", (width, height))
    for name, (x, y, _, _) in places.items():
        sheet.paste(_with_repeated_edges(frames[name]), (x - PADDING, y - PADDING))
    return sheet, places


def _shelve(frames, sheet_width):
    """Places the frames on shelves, tallest first. Returns the places and the height used."""
    places, x, top, bottom = {}, 0, 0, 0
    for name, image in sorted(frames.items(), key=lambda frame: -frame[1].height):
        width, height = image.width + 2 * PADDING, image.height + 2 * PADDING
        if x + width > sheet_width:
            x, top = 0, bottom
        places[name] = [x + PADDING, top + PADDING, image.width, image.height]
        x, bottom = x + width, max(bottom, top + height)
    return places, bottom


def _with_repeated_edges(image):
    """Fills the padding with the frame's edge pixels, so that tiles meet without a seam."""
    import numpy  # Only sheets need it, and it is slow to load.

    margins = ((PADDING, PADDING), (PADDING, PADDING), (0, 0))
    return Image.fromarray(numpy.pad(numpy.asarray(image.convert("RGBA")), margins, mode="edge"))
