"""The girl's exclamations, each named after the animation that it goes with."""

from sound.studio import FAINT, NORMAL, SOFT, save_effects
from sound.synth import mix
from sound.voice import say


def run_of(syllable, pitches, gap):
    """Quick, fading repeats of a syllable, as in a giggle or a sob."""
    layers = []
    for index, hertz in enumerate(pitches):
        sound = say(syllable, [hertz, round(hertz * 1.05), round(hertz * 0.9)], 0.65 * gap)
        layers.append((index * gap, 0.86**index * sound))
    return mix(*layers)


def content_hum():
    """Every reaction ends in it, so it has to pass almost unnoticed."""
    return say("m", [392, 392, 440], 0.2)


def uh_oh():
    return mix(say("a", [520, 540], 0.13), (0.2, say("oou", [430, 400, 390], 0.3)))


def la_la():
    """Sung while she sways her head."""
    return mix(say("ma", [523, 523], 0.13), (0.15, say("ma", [587, 659, 659], 0.2)))


def yoo_hoo():
    return mix(say("iuu", [520, 700, 784], 0.2), (0.21, say("hu", [740, 659, 640], 0.34)))


def sobbing():
    wail = say("uaao", [470, 540, 450, 370], 0.5, tremble=0.03)
    return mix(wail, (0.55, 0.7 * run_of("hu", [440, 400], 0.19)))


def build(package):
    effects = {
        "daiji": (FAINT, content_hum()),
        "daxiao": (SOFT, run_of("he", [700, 660, 610, 560], 0.125)),
        "yaotou": (SOFT, la_la()),
        "jingtan": (SOFT, say("uaaou", [400, 600, 680, 560, 430], 0.55)),
        "xingfen": (NORMAL, say("ieeei", [460, 680, 740, 700, 600], 0.48)),
        "xingfen2": (NORMAL, yoo_hoo()),
        "zhaoji": (SOFT, uh_oh()),
        "zhaoji2": (FAINT, say("mum", [440, 470, 400, 430], 0.42, tremble=0.035)),
        "shangxin2": (SOFT, sobbing()),
        "haipa": (NORMAL, say("iiea", [600, 900, 940, 760], 0.4, tremble=0.025)),
        "haipa2": (SOFT, run_of("ua", [520, 560, 520, 560, 520, 500], 0.1)),
    }
    save_effects(package, "sound/girl", effects)
