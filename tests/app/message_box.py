"""Starts the built game on a data folder that it cannot use, on a real display, as from a desktop
menu with no terminal to read: it says why in a box, and ends once the box's button is pressed.

Run under an X server that does not reset when its last client leaves, since this test's own looks
come and go as the game starts: xvfb-run -a -s "-noreset" message_box.py GAME
"""

import os
import subprocess
import sys
import tempfile
import time

from PIL import ImageGrab

PATIENCE_SECONDS = 30
# How long a press of the button is given to end the game before it is pressed again.
PRESS_AGAIN_SECONDS = 3
# The box's one button stands centred in its lowest part.
BUTTON_ABOVE_BOTTOM = 40
SENTENCE = "cannot lock the data folder {0}: its lock file {0}/.lock is a folder"


def windows(depth):
    """The visible windows down to that depth below the root, the root included."""
    found = subprocess.run(["xdotool", "search", "--maxdepth", str(depth), "--onlyvisible",
                            "--classname", ""], capture_output=True, text=True)
    return set(found.stdout.split())


def box_geometry():
    """The box's place and size once it shows, or nothing. It is the only window of the display;
    its title is out of the search's reach."""
    boxes = windows(1) - windows(0)
    if not boxes:
        return None
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", boxes.pop()],
                           capture_output=True, text=True, check=True).stdout
    return {key: int(value) for key, value in (line.split("=") for line in shell.split())
            if key in ("X", "Y", "WIDTH", "HEIGHT")}


def give_up(game, what):
    ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).save("message_box_failure.png")
    game.kill()
    sys.exit(f"{what}: see message_box_failure.png; the game said: {game.communicate()[1]}")


def main(program):
    environment = os.environ | {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
    with tempfile.TemporaryDirectory() as saves:
        os.mkdir(os.path.join(saves, ".lock"))
        game = subprocess.Popen([program, "--data-dir", saves],
                                env=environment, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + PATIENCE_SECONDS
        while (box := box_geometry()) is None:
            if game.poll() is not None:
                sys.exit(f"the game ended with {game.returncode} and showed no box, saying: "
                         f"{game.stderr.read()}")
            if time.monotonic() > deadline:
                give_up(game, "never saw the box")
            time.sleep(0.2)
        # Drawn a moment after it maps.
        time.sleep(0.5)
        if game.poll() is not None:
            sys.exit("the game did not wait for the box to be closed, saying: "
                     f"{game.stderr.read()}")

        # On a busy machine a box may take a press before it listens to one, as a person would
        # find: so the button is pressed again, a few seconds apart, until the game ends.
        deadline = time.monotonic() + PATIENCE_SECONDS
        status = None
        while status is None:
            if time.monotonic() > deadline:
                give_up(game, "the game did not end when the box's button was pressed")
            box = box_geometry() or box
            x = box["X"] + box["WIDTH"] // 2
            y = box["Y"] + box["HEIGHT"] - BUTTON_ABOVE_BOTTOM
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
            try:
                status = game.wait(PRESS_AGAIN_SECONDS)
            except subprocess.TimeoutExpired:
                pass
        errors = game.stderr.read()
        if status != 1 or f"pelmorank: {SENTENCE.format(saves)}\n" not in errors:
            sys.exit(f"the game ended with {status}, saying: {errors}")
    print("the box said why, and closed with its button")


if __name__ == "__main__":
    main(sys.argv[1])
