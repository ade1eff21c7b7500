"""Skeletons: pictures on a tree of bones, with skins and keyed animations.

    girl = Skeleton({"body": body, "head": head, "eyes": eyes, "eyes_shut": eyes_shut})
    girl.bone("body").bone("head", "body", at=(0, 120))
    girl.slot("body", "body", anchor=(0.5, 0)).slot("head", "head").slot("eyes", "head")
    idle = girl.animation("idle", 2)
    idle.bone("head", "rotation", (0, -3), (1, 3), (2, -3))
    idle.slot("eyes", "picture", (0, "eyes"), (1.5, "eyes_shut"), (1.6, "eyes"))
    girl.write(package, "spine/girl")

y points up and angles turn clockwise.
"""

from pathlib import Path

from kit import keys
from kit.package import pack

BONE_PROPERTIES = {"x", "y", "rotation", "scale_x", "scale_y"}
SLOT_PROPERTIES = {"picture", "opacity", "tint"}


class Skeleton:
    """A skeleton under construction, drawn with {picture name: image}."""

    def __init__(self, pictures):
        self.pictures = dict(pictures)
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skins = {}
        self.animations = {}

    def bone(self, name, parent="root", *, at=(0, 0), rotation=0, scale=1):
        """Adds a bone in its resting pose, placed from its parent's joint."""
        self.bones.append({"name": name, "parent": parent, "position": at, "rotation": rotation,
                           "scale": keys.pair(scale)})
        return self

    def slot(self, name, bone="root", picture=None, *, at=(0, 0), anchor=(0.5, 0.5), rotation=0,
             scale=1, opacity=255, additive=False):
        """Adds a place for a picture on a bone, in front of the slots added before.

        It shows the picture of its own name unless another is given; "" leaves it empty.
        """
        self.slots.append({
            "name": name, "bone": bone, "picture": name if picture is None else picture,
            "position": at, "anchor": anchor, "rotation": rotation, "scale": keys.pair(scale),
            "opacity": opacity, "additive": additive,
        })
        return self

    def skin(self, name, replacements):
        """Adds a skin: {picture name: the picture shown in its place}."""
        self.skins[name] = dict(replacements)
        return self

    def animation(self, name, seconds=0):
        """Adds and returns an animation. It lasts to its last key, or `seconds`."""
        self.animations[name] = Animation(seconds)
        return self.animations[name]

    def write(self, package, name):
        """Writes name.json, name.atlas and name.png."""
        self._check_names()
        image, places = pack(self.pictures)
        package.picture(f"{name}.png", image)
        package.plist(f"{name}.atlas", {"texture": f"{Path(name).name}.png", "frames": places})
        animations = {key: animation.content() for key, animation in self.animations.items()}
        package.json(f"{name}.json", {"bones": self.bones, "slots": self.slots,
                                      "skins": self.skins, "animations": animations})

    def _check_names(self):
        bones = {bone.get("parent", "root") for bone in self.bones}
        bones |= {slot["bone"] for slot in self.slots}
        slots = set()
        pictures = {slot["picture"] for slot in self.slots}
        pictures |= {picture for skin in self.skins.values() for picture in skin.values()}
        for animation in self.animations.values():
            bones |= {track["target"] for track in animation.bones}
            slots |= {track["target"] for track in animation.slots}
            pictures |= animation.pictures()

        missing = bones - {bone["name"] for bone in self.bones}
        missing |= slots - {slot["name"] for slot in self.slots}
        missing |= pictures - self.pictures.keys() - {""}
        if missing:
            raise ValueError(f"the skeleton has no {sorted(missing)}")


class Animation:
    """Keyed motion. Each key is (seconds, value), or (seconds, value, the ease leading to it)."""

    def __init__(self, seconds):
        self.seconds = seconds
        self.bones = []
        self.slots = []

    def bone(self, name, prop, *times, ease="sine_in_out"):
        """Moves a bone from rest: "position", "x", "y" and "rotation" add, scales multiply."""
        self.bones += keys.tracks(name, prop, times, ease, BONE_PROPERTIES)
        return self

    def slot(self, name, prop, *times, ease="linear"):
        """Changes a slot's "picture" ("" for none), "opacity" (0 to 255) or "tint"."""
        self.slots += keys.tracks(name, prop, times, ease, SLOT_PROPERTIES)
        return self

    def pictures(self):
        swaps = [track for track in self.slots if track["property"] == "picture"]
        return {picture for track in swaps for _, picture, _ in track["keys"]}

    def content(self):
        seconds = max(self.seconds, keys.last_time(self.bones + self.slots))
        return {"seconds": seconds, "bones": self.bones, "slots": self.slots}
