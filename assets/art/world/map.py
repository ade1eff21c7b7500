"""The world map's layouts, with their ground, props and clouds."""

from functools import partial

from art.world import buildings, clouds, ground, scenery
from art.world.cutout import cut, cut_all
from art.world.geography import REGIONS, TOP, WIDTH, survey_ground
from kit import layout, particles, ui

STRIP = 1020  # The ground is cut into strips of so many pixels,
OVERLAP = 2  # each reaching under the next, so that no line shows between them.
SHEET = "csb_map/scenery"
CLOUD = "csb_map/cloud.png"
SNOW = "csb_map/snow.plist"
LITTLE_HEIGHT = WIDTH * 320 / 240  # All that a screen of 240 x 320 shows.


def _ground(package, survey):
    whole, strips = ground.picture(survey), []
    for top in range(0, whole.height, STRIP):
        name = f"csb_map/ground_{top // STRIP}.jpg"
        package.picture(name, whole.crop((0, top, whole.width,
                                          min(top + STRIP + OVERLAP, whole.height))))
        strips.append(layout.sprite("", name, anchor=(0, 1), scale=1 / ground.DENSITY,
                                    at=(0, TOP - top / ground.DENSITY)))
    return strips


def _frame(region, prop):
    return f"{region.land.name}_{prop}.png"


def _prop(region, cutouts, place, moving):
    cutout, at = cutouts[place.prop], (place.x, place.y + place.lift)
    picture = layout.frame(SHEET, _frame(region, place.prop))
    if not (moving and place.motion):
        return cutout.sprite(picture, place.scale, at=at)
    custom = f'Prop(CsbFilePath="csb_map/props/{place.motion}")'
    return layout.node("", at=at, children=[cutout.sprite(picture, place.scale, custom=custom)])


def _props(package, survey):
    """(region, its cutouts, place) for every prop, from the back to the front."""
    planter, stock = scenery.Planter(survey), []
    for region in reversed(REGIONS):
        cutouts = dict(zip(region.land.props, cut_all(region.land.props.values())))
        planter.reserve(region, cutouts)
        stock.append((region, cutouts))
    package.sheet(SHEET, {_frame(region, name): cutout.image
                          for region, cutouts in stock for name, cutout in cutouts.items()})
    return [(region, cutouts, place) for region, cutouts in stock
            for place in planter.plant(region, cutouts)]


def _snowfall(package):
    """Several small systems, since the game cuts each down to thirty flakes."""
    particles.write(package, SNOW, ui.picture("twinkle"), total=30, life=(6, 1),
                    duration=particles.FOREVER, spread=(WIDTH / 2, 200), angle=(-95, 10),
                    speed=(36, 12), sway=(12, 6), start_size=(14, 5), fade_in=0.15, warm=True)
    return [layout.particles("", SNOW, at=(WIDTH / 2, y))
            for y in range(REGIONS[-1].base + 450, TOP, 450)]


def _screen(height, scenery_nodes, cloud_nodes):
    window = WIDTH, min(height, ui.SCREEN[1])
    view = layout.scroll_view("scrollview_map", height, size=window, children=[
        layout.node("node_map", children=scenery_nodes),
        layout.node("node_cloud", children=cloud_nodes),
    ])
    return layout.node("", size=ui.SCREEN, children=[view])


def build(package):
    survey = survey_ground()
    strips, props = _ground(package, survey), _props(package, survey)
    for name, motion in scenery.motions().items():
        layout.write(package, f"csb_map/props/{name}.csb", None, motion)

    puff = cut(buildings.cloud())
    package.picture(CLOUD, puff.image)
    # From the top land down, so that each bank lies over the one above it.
    covers, puffs_a_side = [], 0
    for index, region in reversed(list(enumerate(REGIONS))[1:]):
        cover, most = clouds.cover(f"node_cloud{index}", region, partial(puff.sprite, CLOUD),
                                   -puff.low.imag)
        covers.append(cover)
        puffs_a_side = max(puffs_a_side, most)
    layout.write(package, "csb_map/UI_map_cloud_onegroup.csb", None, clouds.lift(puffs_a_side))

    lively = strips + [_prop(*prop, moving=True) for prop in props] + _snowfall(package)
    layout.write(package, "csb_map/panel_map.csb", _screen(TOP, lively, covers))
    # A small screen does not scroll: the game slides the map to the player's level instead.
    still = strips + [_prop(*prop, moving=False) for prop in props]
    layout.write(package, "csb_map/panel_map_little.csb", _screen(LITTLE_HEIGHT, still, []))
