"""Where the level buttons and the doors stand on the road."""

from art.world.geography import REGIONS


def _record(name, points):
    lines = "".join(f"{point.real:.0f},{point.imag:.0f}\n" for point in points)
    return f"[{name}]\n{lines}[{name}]\n"


def build(package):
    levels = [point for region in REGIONS for point in region.levels()]
    doors = [region.door() for region in REGIONS]
    package.text("pic_stage_map/stage_map_positions",
                 _record("position", levels) + _record("group_door_position", doors))
