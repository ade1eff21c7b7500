"""Props as pictures."""

from dataclasses import dataclass

from PIL import Image

from art.ui.paint import moved
from kit import drawing, layout
from kit.ui import DENSITY

ROOM = (320, 400)  # The largest prop fits in it,
FOOT = (160, 308)  # standing here.


@dataclass(frozen=True)
class Cutout:
    """A prop cut to its ink. `anchor` is where its foot is, as a share from the lower left."""

    image: Image.Image
    anchor: tuple

    @staticmethod
    def of(prop):
        whole = drawing.svg(*ROOM, moved(prop, *FOOT), DENSITY)
        left, top, right, bottom = whole.getchannel("A").getbbox()
        image = whole.crop((left - 1, top - 1, right + 1, bottom + 1))
        return Cutout(image, (round((FOOT[0] * DENSITY - left + 1) / image.width, 4),
                              round((bottom + 1 - FOOT[1] * DENSITY) / image.height, 4)))

    def corners(self, foot, scale=1):
        """The lower left and the upper right of the prop when it stands on a point."""
        size = complex(*self.image.size) * scale / DENSITY
        low = foot - complex(size.real * self.anchor[0], size.imag * self.anchor[1])
        return low, low + size

    def sprite(self, picture, scale=1, mirror=False, name="", **options):
        scale = round(scale / DENSITY, 3)
        return layout.sprite(name, picture, anchor=self.anchor,
                             scale=(-scale if mirror else scale, scale), **options)
