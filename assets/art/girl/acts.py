"""What the girl does. An animation whose name ends in 2 is the loop that follows its namesake."""

from art.girl.rig import Arm, Pose, Rig

ON_COUNTER = Arm(28, -70)
CLASPED = Arm(20, -108)
AT_CHIN = Arm(38, -140)
ON_CHEEK = Arm(88, -158, "palm")
AT_EYE = Arm(100, -138)
ON_HEAD = Arm(128, -176, "palm")
PUMPED = Arm(58, -188)
RAISED = Arm(118, -218, "palm")
LIMP = Arm(8, -12)

AT_EASE = Pose(ON_COUNTER, ON_COUNTER)
ANXIOUS = Pose(AT_CHIN, AT_CHIN, brows="worried", mouth="wavy", rise=-2, pigtails=-4)
LAUGHING = Pose(CLASPED, CLASPED, "happy", "raised", "laugh", gaze=(0, 3))
CROUCHED = Pose(PUMPED, PUMPED, "squeezed", mouth="grin", rise=-9, stretch=0.94, pigtails=-6)
CHEERING = Pose(RAISED, RAISED, "happy", "raised", "laugh", rise=5, gaze=(0, 3), pigtails=30)
WEEPING = Pose(AT_EYE, AT_EYE, "crying", "worried", "wail", rise=-5, gaze=(0, -2), pigtails=-9)
TERRIFIED = Pose(ON_CHEEK, ON_CHEEK, "staring", "worried", "teeth", rise=-4, pigtails=14)
COWERING = Pose(ON_HEAD, ON_HEAD, "squeezed", "worried", "wavy", rise=-30, gaze=(0, -3))


def alternating(first, second, start, step, count):
    """Keys that go to and fro between two poses."""
    return [(start + step * index, (first, second)[index % 2]) for index in range(count)]


def shivering(pose, start, count):
    return alternating(pose.but(lean=-1.2), pose.but(lean=1.2), start, 0.05, count)


def idle(girl):
    """She breathes, blinks, looks over the board, and now and then waves."""
    breath = AT_EASE.but(stretch=1.015, tilt=3, pigtails=3)
    watching = AT_EASE.but(eyes="left", tilt=-4, lean=-1.5, gaze=(-4, -2))
    watching_right = watching.mirrored().but(eyes="right")
    waving = AT_EASE.but(right=Arm(70, -205, "palm"), eyes="wink", mouth="grin", tilt=-6, lean=-2)
    girl.act("daiji", (0, AT_EASE), (1.1, breath), (1.2, breath.but(eyes="shut")), (1.36, breath),
             (2.4, AT_EASE), (3, watching), (3.7, watching), (4.4, watching_right),
             (5.1, watching_right), (5.5, AT_EASE.but(eyes="shut")), (5.6, AT_EASE),
             (6.7, breath.mirrored()), (7.6, AT_EASE),
             *alternating(waving, waving.but(right=Arm(78, -238, "palm")), 8, 0.2, 5),
             (9.3, AT_EASE.but(mouth="grin")), (10, AT_EASE))


def worry(girl):
    startled = ANXIOUS.but(eyes="staring", mouth="coo", rise=3, stretch=1.03, pigtails=14, hat=3)
    girl.act("zhaoji", (0, AT_EASE), (0.16, startled), (0.4, startled.but(hat=0, pigtails=4)),
             (0.7, ANXIOUS)).sign("bang", (0.05, 0.65), (92, 140), (106, 156), 1.1, 16)

    left = ANXIOUS.but(eyes="left", mouth="teeth", tilt=-4, gaze=(-5, 0))
    right = left.mirrored().but(eyes="right")
    (girl.act("zhaoji2", (0, ANXIOUS), *shivering(left, 0.2, 8), *shivering(right, 0.8, 8),
              (1.35, ANXIOUS.but(eyes="shut")), (1.6, ANXIOUS))
     .sign("drop", (0.1, 0.9), (42, 128), (46, 100), 1.1)
     .sign("drop", (0.8, 1.5), (-80, 146), (-108, 152), 0.9, 110))


def laugh(girl):
    up = LAUGHING.but(rise=3, tilt=-7, stretch=1.02, pigtails=14)
    down = LAUGHING.but(rise=-2, tilt=-4, stretch=0.98, mouth="grin")
    (girl.act("daxiao", (0, AT_EASE), *alternating(up, down, 0.14, 0.11, 7), (1.1, AT_EASE))
     .signs_both_sides("heart", (0.1, 0.8), (84, 50), (120, 84), 1, 20)
     .signs_both_sides("heart", (0.35, 1.05), (86, 132), (112, 160), 0.8, 20))
    girl.act("daxiao2", *alternating(down, up, 0, 0.12, 5))


def shake_head(girl):
    """She sings along, swinging her head from side to side."""
    left = Pose(Arm(50, -215), PUMPED, "happy", mouth="coo", lean=-4, tilt=-11, gaze=(-6, 0),
                pigtails=12)
    (girl.act("yaotou", (0, AT_EASE),
              *alternating(left, left.mirrored().but(mouth="grin"), 0.16, 0.22, 4), (1.1, AT_EASE))
     .sign("note", (0.1, 0.7), (-100, 120), (-120, 156), 1.1, -20)
     .sign("note", (0.4, 1), (100, 120), (120, 156), 1.1, 20))


def marvel(girl):
    amazed = Pose(ON_CHEEK, ON_CHEEK, "starry", "raised", "oh", rise=3, gaze=(0, 1), pigtails=16)
    (girl.act("jingtan", (0, AT_EASE), (0.1, AT_EASE.but(eyes="shut", rise=-5, stretch=0.95)),
              (0.26, amazed.but(stretch=1.05, pigtails=42, hat=6)), (0.45, amazed),
              (0.75, amazed.but(tilt=4)), (1, amazed.but(tilt=-2, mouth="laugh")), (1.3, AT_EASE))
     .signs_both_sides("star", (0.18, 0.95), (80, 130), (118, 158), 1.1, 70)
     .signs_both_sides("star", (0.32, 1.1), (80, 50), (122, 40), 0.8, -70))


def cheer(girl):
    (girl.act("xingfen", (0, AT_EASE), (0.14, CROUCHED),
              (0.34, CHEERING.but(eyes="starry", stretch=1.04, hat=4)), (0.52, CHEERING),
              (0.72, CROUCHED))
     .signs_both_sides("star", (0.24, 0.72), (84, 110), (122, 156), 1.2, 90))

    left = CHEERING.but(right=PUMPED, lean=-5, tilt=-6)
    landed = CROUCHED.but(eyes="happy")
    (girl.act("xingfen2", (0, landed), (0.25, left), (0.5, landed), (0.75, left.mirrored()),
              (1, landed))
     .sign("star", (0.1, 0.6), (-92, 100), (-124, 156), 1.1, -90)
     .sign("heart", (0.15, 0.65), (90, 40), (122, 70), 1, 20)
     .sign("star", (0.5, 1), (92, 100), (124, 156), 1.1, 90)
     .sign("heart", (0.5, 1), (-90, 40), (-122, 70), 1, -20))


def grieve(girl):
    downcast = Pose(LIMP, LIMP, "brimming", "worried", "frown", rise=-5, stretch=0.98, tilt=4,
                    gaze=(0, -3), pigtails=-9)
    (girl.act("shangxin", (0, AT_EASE), (0.25, downcast), (0.6, downcast.but(mouth="wavy")),
              (0.85, downcast.but(tilt=0, rise=-1)), (1.1, WEEPING))
     .wear("tears", (0.9, 0), (1.1, 255)))
    weep(girl, "shangxin2")


def weep(girl, name):
    sob = WEEPING.but(left=CLASPED, rise=-1, tilt=4, pigtails=-2)
    (girl.act(name, (0, WEEPING), *alternating(sob, sob.but(rise=-6), 0.2, 0.15, 4),
              *alternating(sob.mirrored(), sob.mirrored().but(rise=-6), 0.9, 0.15, 4),
              (1.6, WEEPING))
     .wear("tears", (0, 255))
     # Her tears fly off to either side, but no further than her window in the continue offers.
     .signs_both_sides("drop", (0.1, 0.8), (48, 88), (94, 56), 1, -70)
     .signs_both_sides("drop", (0.85, 1.55), (48, 88), (90, 40), 1, -60))


def take_fright(girl):
    shriek = TERRIFIED.but(RAISED, mouth="wail", rise=5, stretch=1.05, pigtails=62, hat=4)
    (girl.act("haipa", (0, AT_EASE), (0.12, shriek), *shivering(shriek, 0.2, 7), (0.75, TERRIFIED))
     .wear("pallor", (0.05, 0), (0.3, 255))
     .signs_both_sides("bang", (0.05, 0.7), (100, 50), (122, 40), 1.1, 30))
    (girl.act("haipa2", *shivering(TERRIFIED, 0, 12), *shivering(COWERING, 0.75, 10),
              (1.4, TERRIFIED.but(lean=-1.2)))
     .wear("pallor", (0, 255))
     .signs_both_sides("drop", (0, 0.6), (70, 142), (108, 160), 0.9, -120))
    girl.act("haipa3", *shivering(COWERING, 0, 9)).wear("pallor", (0, 255))


def build(package):
    girl = Rig()
    for add in (idle, worry, laugh, shake_head, marvel, cheer, grieve, take_fright):
        add(girl)
    girl.skeleton.write(package, "spine/js_640")

    # The continue offers show her from a file of their own.
    crying = Rig()
    weep(crying, "ku")
    crying.skeleton.write(package, "orvelane/animation/role/girl/girl_ku")
