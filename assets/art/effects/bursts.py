"""The board's particle systems. Distances are pixels of the board, where a cell is about 51."""

from art.board.specials import RAINBOW
from art.effects.debris import frame
from kit import particles
from kit.palette import PINK, WHITE, YELLOW

# Bits that are knocked up and fall. The board swaps the picture for that of whatever broke.
FALLING = dict(life=(0.7, 0.15), spread=(12, 12), angle=(90, 75), gravity=(0, -900),
               rotation=(0, 180), spin=(0, 420))

SPARKLING = dict(drag=3, end_size=4, spin=(0, 200), fade_out=0.4)

# Snow starts from the top of the screen, a quarter of the way across, in the units of the top bar.
SNOWING = dict(duration=particles.FOREVER, warm=True, spread=(520, 0), angle=(-86, 6),
               fade_in=0.03, fade_out=0.15)

SYSTEMS = {
    "particle/particle_exp_pub1": (
        "stone1_1", dict(FALLING, total=5, speed=(230, 80), start_size=(24, 7))),
    "particle/particle_exp_pub2": (
        "stone2", dict(FALLING, total=9, speed=(230, 90), start_size=(23, 8))),
    "particle/particle_exp_single": (
        "oil2", dict(FALLING, total=8, speed=(200, 70), start_size=(18, 6))),
    "particle/particle_exp_single_big": (
        "stone_cake_back", dict(FALLING, total=12, speed=(330, 120), start_size=(28, 9))),
    "particle/particle_exp_single_stone": (
        "stone", dict(FALLING, total=10, speed=(210, 80), start_size=(20, 7))),
    "particle/particle_power_collect": (
        "collect", dict(total=30, duration=1.6, life=0.45, radius=(54, 4), speed=-115, swirl=140,
                        start_size=8, end_size=20, fade_in=0.3, fade_out=0.15)),
    "particle/particle_same_same_exp": (
        "star_light", dict(SPARKLING, total=60, life=(0.9, 0.3), speed=(480, 300),
                           start_size=(38, 12), colours=RAINBOW)),
    "particle/particle_click_star": (
        "star", dict(SPARKLING, total=8, life=(0.5, 0.1), speed=(150, 50), start_size=(18, 5))),
    "particle/particle_target_ok": (
        "star", dict(SPARKLING, total=16, life=(0.7, 0.2), speed=(230, 110), start_size=(30, 10),
                     gravity=(0, -120))),
    # The trail of a left-over move. It must outlast the longest flight to a cell.
    "particle/play_particle_fly_01": (
        "star_light", dict(total=28, duration=particles.FOREVER, life=(0.4, 0.1), speed=(110, 70),
                           start_size=(84, 24), end_size=6, rotation=(0, 45), spin=(0, 200),
                           colours=(WHITE, YELLOW, WHITE, PINK), trail=True)),
    "csb_effect/particle_xuanze": (
        "star_light", dict(SPARKLING, total=10, life=(0.5, 0.12), radius=18, speed=(130, 40),
                           start_size=(26, 7), colours=(WHITE, YELLOW))),
    "particle/particle_xiaxue01": (
        "snow", dict(SNOWING, total=70, life=18, speed=(58, 12), sway=(10, 5), start_size=(8, 2))),
    "particle/particle_xiaxue02": (
        "snow", dict(SNOWING, total=30, life=13, speed=(84, 14), sway=(16, 6), start_size=(13, 3))),
    "particle/particle_xiaxue03": (
        "snowflake", dict(SNOWING, total=14, life=11, speed=(100, 16), sway=(22, 8), spin=(0, 60),
                          start_size=(24, 5))),
}


def build(package):
    for name, (picture, settings) in SYSTEMS.items():
        particles.write(package, f"{name}.plist", frame(picture), **settings)
