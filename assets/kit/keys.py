"""Key frames, as timelines and skeletons share them."""

EASES = {
    "linear", "step",
    "sine_in", "sine_out", "sine_in_out",
    "quad_in", "quad_out", "quad_in_out",
    "cubic_in", "cubic_out",
    "back_in", "back_out", "elastic_out", "bounce_out",
}

# Properties that stand for two tracks.
PAIRS = {"position": ("x", "y"), "scale": ("scale_x", "scale_y")}


def pair(value):
    """[x, y] from a pair, or from one number for both."""
    return list(value) if isinstance(value, (tuple, list)) else [value, value]


def tracks(target, prop, keys, ease, known):
    """The tracks that move `prop` of `target` through keys of (time, value[, ease])."""
    keys = [[key[0], key[1], key[2] if len(key) > 2 else ease] for key in keys]
    times = [time for time, _, _ in keys]
    if not keys or times != sorted(times):
        raise ValueError(f"the keys of {target}.{prop} must be given in order of time")
    if unknown := {name for _, _, name in keys} - EASES:
        raise ValueError(f"no such ease: {unknown}")
    if prop in PAIRS:
        return [
            _track(target, part, [[time, pair(value)[axis], way] for time, value, way in keys])
            for axis, part in enumerate(PAIRS[prop])
        ]
    if prop not in known:
        raise ValueError(f"{prop} of {target} cannot be animated")
    return [_track(target, prop, keys)]


def last_time(all_tracks):
    return max((track["keys"][-1][0] for track in all_tracks), default=0)


def given(**fields):
    """The fields that have a value."""
    return {name: value for name, value in fields.items() if value is not None}


def _track(target, prop, keys):
    return {"target": target, "property": prop, "keys": keys}
