"""The girl's bones, and the poses that her animations are made of."""

from dataclasses import dataclass, replace

from art.girl import faces, figure
from art.ui.paint import moved
from kit import drawing
from kit.skeleton import Skeleton

COUNTER = 64  # The top of the counter, above the point where the game stands her.
SIZE = 0.96  # Leaves room over her hat for a hop.
SHARPNESS = 1.5  # Pixels of her pictures to one of the top bar.
CANVAS = (240, 250)
ORIGIN = (120, 200)
SIDES = "left", "right"
SIGNS_OF_A_KIND = 4
HAIR_LAG = 0.07  # Seconds by which her pigtails follow her.


@dataclass(frozen=True)
class Arm:
    """Degrees away from hanging straight down: outwards, or inwards when negative."""

    upper: float
    fore: float
    hand: str = "fist"


@dataclass(frozen=True)
class Pose:
    """Turns are clockwise. `gaze` slides her features, as if she turned her head that way."""

    left: Arm
    right: Arm
    eyes: str = "open"
    brows: str = "calm"
    mouth: str = "smile"
    rise: float = 0
    lean: float = 0
    stretch: float = 1
    tilt: float = 0
    gaze: tuple = (0, 0)
    pigtails: float = 0
    hat: float = 0

    def but(self, arms=None, **changes):
        return replace(self, **(dict(left=arms, right=arms) if arms else {}) | changes)

    def mirrored(self):
        return self.but(left=self.right, right=self.left, lean=-self.lean, tilt=-self.tilt,
                        gaze=(-self.gaze[0], self.gaze[1]))


class Rig:
    """A skeleton whose joints and pictures are given where the figure draws them."""

    def __init__(self):
        self.skeleton = Skeleton({})
        self.skeleton.bone("counter", at=(0, COUNTER), scale=SIZE)
        self.joints = {"counter": (0, 0)}
        self._add_bones()
        self._add_parts()

    def _add_bones(self):
        self._bone("body", "counter", (0, 10))
        self._bone("head", "body", figure.NECK)
        self._bone("face", "head", figure.NECK)
        self._bone("fringe", "head", figure.NECK)
        self._bone("hat", "head", figure.HAT)
        for side, facing in zip(SIDES, (-1, 1)):
            for parent in ("body", "head"):
                self._bone(f"{side}_of_{parent}", parent, self.joints[parent], scale=(facing, 1))
            self._bone(f"{side}_pigtail", f"{side}_of_head", figure.PIGTAIL)
            self._bone(f"{side}_arm", f"{side}_of_body", figure.SHOULDER)
            self._bone(f"{side}_forearm", f"{side}_arm", figure.ELBOW)

    def _add_parts(self):
        self._pair("pigtail", {"pigtail": figure.pigtail()})
        self._slot("back_hair", "head", {"back_hair": figure.back_hair()})
        self._slot("torso", "body", {"torso": figure.torso()})
        self._pair("arm", {"arm": figure.upper_arm()})
        self._slot("head", "head", {"head": figure.head()})
        self._slot("pallor", "head", {"pallor": faces.pallor()}, opacity=0)
        self._slot("cheeks", "face", {"cheeks": figure.cheeks()})
        self._slot("tears", "face", {"tears": faces.tears()}, opacity=0)
        self._slot("eyes", "face", faces.eyes())
        self._slot("mouth", "face", faces.mouths())
        self._slot("fringe", "fringe", {"fringe": figure.fringe()})
        self._slot("brows", "face", faces.brows())
        self._slot("ribbons", "head", {"ribbons": figure.ribbons()})
        self._slot("hat", "hat", {"hat": figure.hat()})
        self._pair("forearm", {"fist": figure.fist(), "palm": figure.open_hand()})
        for kind, body in faces.signs().items():
            place = self._draw({kind: body}, (0, 0))
            for name in (f"{kind}{index}" for index in range(SIGNS_OF_A_KIND)):
                self.skeleton.bone(name, "counter").slot(name, name, opacity=0, **place)

    def _bone(self, name, parent, joint, **options):
        self.joints[name] = joint
        x, y = self.joints[parent]
        self.skeleton.bone(name, parent, at=(joint[0] - x, y - joint[1]), **options)

    def _slot(self, name, bone, drawings, **options):
        self.skeleton.slot(name, bone, **self._draw(drawings, self.joints[bone]), **options)

    def _pair(self, part, drawings):
        place = self._draw(drawings, self.joints[f"right_{part}"])
        for side in SIDES:
            self.skeleton.slot(f"{side}_{part}", f"{side}_{part}", **place)

    def _draw(self, drawings, joint):
        """Cuts a slot's pictures to one size, and returns the options that show the first."""
        images = {name: drawing.svg(*CANVAS, moved(body, *ORIGIN), SHARPNESS)
                  for name, body in drawings.items()}
        left, top, right, bottom = drawing.stacked(*images.values()).getbbox()
        cut = left - 1, top - 1, right + 1, bottom + 1
        self.skeleton.pictures |= {name: image.crop(cut) for name, image in images.items()}
        x, y = ((ORIGIN[axis] + joint[axis]) * SHARPNESS for axis in (0, 1))
        anchor = (x - cut[0]) / (cut[2] - cut[0]), (cut[3] - y) / (cut[3] - cut[1])
        return dict(picture=next(iter(images)), anchor=anchor, scale=1 / SHARPNESS)

    def act(self, name, *poses):
        """Adds an animation through (seconds, pose), and returns it for further touches."""
        act = Act(self.skeleton.animation(name, poses[-1][0]), poses)
        act.move_body()
        act.change_face()
        return act


class Act:
    """One of her animations."""

    def __init__(self, animation, poses):
        self.animation = animation
        self.poses = poses
        self.signs = []

    def move_body(self):
        self._move("body", "y", lambda pose: pose.rise)
        self._move("body", "rotation", lambda pose: pose.lean)
        self._move("body", "scale", lambda pose: (pose.stretch**-0.6, pose.stretch))
        self._move("head", "rotation", lambda pose: pose.tilt)
        self._move("face", "position", lambda pose: pose.gaze)
        self._move("fringe", "x", lambda pose: pose.gaze[0] * 0.3)
        self._move("hat", "y", lambda pose: pose.hat)
        for side, outwards in zip(SIDES, (1, -1)):
            self._move_side(side, outwards)

    def _move_side(self, side, outwards):
        def arm(pose):
            return getattr(pose, side)

        self._move(f"{side}_arm", "rotation", lambda pose: -arm(pose).upper)
        self._move(f"{side}_forearm", "rotation", lambda pose: arm(pose).upper - arm(pose).fore)
        self._show(f"{side}_forearm", lambda pose: arm(pose).hand)
        # A pigtail keeps hanging while her head tips.
        self._move(f"{side}_pigtail", "rotation", lag=HAIR_LAG,
                   value=lambda pose: outwards * (pose.tilt + pose.lean) - pose.pigtails)

    def change_face(self):
        for feature in ("eyes", "brows", "mouth"):
            self._show(feature, lambda pose: getattr(pose, feature))

    def _move(self, bone, prop, value, lag=0):
        end = self.animation.seconds
        keys = [(min(time + lag, (time + end) / 2) if time else 0, value(pose))
                for time, pose in self.poses]
        self.animation.bone(bone, prop, *keys)

    def _show(self, slot, picture):
        """A picture changes on the way into its pose, just before she gets there."""
        starts = [0] + [time for time, _ in self.poses]
        keys = [(max((start + time) / 2, time - 0.12), picture(pose))
                for start, (time, pose) in zip(starts, self.poses)]
        self.animation.slot(slot, "picture", *keys)

    def wear(self, slot, *opacities):
        """Shows her "tears" or her "pallor" through (seconds, opacity)."""
        self.animation.slot(slot, "opacity", *opacities)
        return self

    def sign(self, kind, seconds, start, end, size=1, turn=0):
        """A sign pops up, drifts from `start` to `end` above the counter, and fades."""
        name = f"{kind}{self.signs.count(kind)}"
        self.signs.append(kind)
        first, last = seconds
        shown, fading = first + (last - first) * 0.3, first + (last - first) * 0.7
        self.animation.bone(name, "position", (first, start), (last, end), ease="quad_out")
        self.animation.bone(name, "scale", (first, 0), (shown, size), ease="back_out")
        self.animation.bone(name, "rotation", (first, turn / 2), (last, turn))
        self.animation.slot(name, "opacity", (fading, 255), (last, 0))
        return self

    def signs_both_sides(self, kind, seconds, start, end, size=1, turn=0):
        self.sign(kind, seconds, start, end, size, turn)
        return self.sign(kind, seconds, (-start[0], start[1]), (-end[0], end[1]), size, -turn)
