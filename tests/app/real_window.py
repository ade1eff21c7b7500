"""Plays the built game in a real window, with a mouse and Escape, as a new player would.

Run under an X server of 480 x 800 that does not reset when its last client leaves:
xvfb-run -a -s "-noreset -screen 0 480x800x24" real_window.py GAME
Every step waits for what the screen shows, so a slow machine only makes the test slower.
"""

import colorsys
import os
import subprocess
import sys
import tempfile
import time

from PIL import ImageGrab

PATIENCE_SECONDS = 60
# A dialog may look ready while it is still opening.
STEADY_SECONDS = 0.6
SWAP_ATTEMPTS = 6
CARD_CREAM = (255, 246, 224)
HUES = {
    "orange": (15, 40), "green": (80, 150), "blue": (190, 225), "pink": (320, 350), "red": (345, 375),
}


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def screen():
    return ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")


def shows(colour, *places):
    """Whether each place is bright, and so behind no backdrop, and of that colour."""
    picture, (low, high) = screen(), HUES[colour]
    looks = (colorsys.rgb_to_hsv(*picture.getpixel(place)) for place in places)
    return all((hue * 360 - low) % 360 <= high - low and saturation > 0.4 and value > 170
               for hue, saturation, value in looks)


def seen(what, holds, meanwhile=lambda: None, patience=PATIENCE_SECONDS):
    """Whether `holds` comes true, and stays so, within `patience` seconds."""
    print("waiting for", what, flush=True)
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        if not holds():
            meanwhile()
            time.sleep(0.2)
            continue
        time.sleep(STEADY_SECONDS)
        if holds():
            return True
    return False


def give_up(what):
    screen().save("real_window_failure.png")
    sys.exit(f"never saw {what}: see real_window_failure.png")


def lesson_card_shows():
    """Whether the cream card of the first lesson covers the top of the board."""
    picture = screen()
    return all(max(abs(a - b) for a, b in zip(picture.getpixel(place), CARD_CREAM)) < 12
               for place in ((80, 300), (240, 405), (420, 300)))


def wait_for(what, holds, meanwhile=lambda: None):
    if not seen(what, holds, meanwhile):
        give_up(what)


def press(button, colour, left, right, y, meanwhile=lambda: None):
    """Clicks a button once both its ends show."""
    wait_for(button, lambda: shows(colour, (left, y), (right, y)), meanwhile)
    xdotool("mousemove", (left + right) // 2, y, "click", 1)


def escape():
    xdotool("key", "Escape")
    time.sleep(1.5)


def play():
    press("Play on the home screen", "orange", 125, 355, 675)
    press("Collect in the sign-in", "green", 150, 330, 628)
    press("Take it in the VIP gift", "green", 150, 330, 595)
    press("the first level on the map", "pink", 293, 313, 650)
    press("Play in the level's dialog", "green", 205, 400, 555)

    wait_for("the lesson's swap", lambda: shows("red", (211, 462)) and shows("blue", (205, 520)))
    # The lesson's card comes when play starts, and goes once its move is made. On a
    # slow machine the swap may still come too soon, and is tried again.
    wait_for("the lesson's card", lesson_card_shows)
    for attempt in range(SWAP_ATTEMPTS):
        xdotool("mousemove", 211, 455, "mousedown", 1, "mousemove", 211, 512, "mouseup", 1)
        if seen("the end of the lesson", lambda: not lesson_card_shows(),
                patience=PATIENCE_SECONDS / SWAP_ATTEMPTS):
            break
    else:
        give_up("the end of the lesson")

    press("Map in the pause dialog", "pink", 82, 218, 528, meanwhile=escape)
    wait_for("the map", lambda: shows("pink", (293, 650), (313, 650)))
    press("Quit in the quit window", "pink", 85, 215, 523, meanwhile=escape)


def main(program):
    environment = os.environ | {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
    with tempfile.TemporaryDirectory() as saves:
        game = subprocess.Popen([program, "--size", "480x800", "--data-dir", saves],
                                env=environment, stderr=subprocess.PIPE, text=True)
        try:
            play()
            game.wait(PATIENCE_SECONDS)
        finally:
            game.kill()
            log = game.communicate()[1]
            print(log)
    if game.returncode != 0 or "asset error" in log:
        sys.exit(f"the game ended with {game.returncode}, or missed an asset")


if __name__ == "__main__":
    main(sys.argv[1])
