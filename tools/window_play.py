#!/usr/bin/env python3
"""Plays the game in its window with a real X pointer, as a new player would.

Starts the game on an X display (Xvfb works), then moves and presses the
system's mouse with xdotool: PLAY on the menu, press-and-slide towards the
enemy during the duel (re-pressing now and then, as a thumb does), STOP on a
boss's grading dial, the next button of the result screen, and the close
button of an advert once its countdown is over; it ticks and accepts the
privacy consent, claims the daily reward that opens at the first menu of a
day, takes the plain coins of the win screen's reward choice and closes the
rate-us prompt. It only reads the game's log
to know when a level ended; what is on the screen it tells from the colours
under its buttons, and every action goes through the window's real input.

    Xvfb :99 -screen 0 1280x720x24 &
    tools/window_play.py --display :99 --levels 3 --seed 1 --data-dir /tmp/play

Needs xdotool and ImageMagick's import (apt-get install xdotool imagemagick).
Prints one line per level and the run's report path; exits with the game's
exit code.
"""
import argparse
import os
import random
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Where things are, as fractions of the window (the layouts anchor them so).
PLAY = (0.500, 0.840)
STOP = (0.500, 0.817)
NEXT = (0.500, 0.840)
CLOSE_ADVERT = (0.934, 0.078)
# The privacy popup's box and ACCEPT, the rate-us popup's close.
CONSENT_BOX = (0.130, 0.718)
CONSENT_ACCEPT = (0.500, 0.857)
CLOSE_RATE = (0.723, 0.186)
# The daily reward popup's CLAIM.
CLAIM_DAILY = (0.500, 0.828)
# The reward choice over the win screen: TAKE (the plain coins).
TAKE = (0.629, 0.725)
DRAG_FROM = (0.465, 0.690)
# Right of the press walks at the enemy, left backs off; a little above it
# also helps a fallen fighter up.
DRAG_FORWARD = (0.615, 0.640)
DRAG_BACK = (0.315, 0.640)


class Log:
    """Collects the game's log lines on a thread so the player never blocks."""

    def __init__(self, stream, copy_to):
        self.lines = []
        self._lock = threading.Lock()
        self._copy = copy_to
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for raw in stream:
            line = raw.decode("utf-8", "replace")
            if self._copy:
                self._copy.write(line)
                self._copy.flush()
            with self._lock:
                self.lines.append(line)

    def count(self, text):
        with self._lock:
            return sum(text in line for line in self.lines)

    def tail_after(self, text):
        """The lines after the last one holding `text`."""
        with self._lock:
            for i in range(len(self.lines) - 1, -1, -1):
                if text in self.lines[i]:
                    return self.lines[i + 1:i + 12]
        return []


class Pointer:
    def __init__(self, display, window):
        self.env = dict(os.environ, DISPLAY=display)
        self.window = window
        out = self._run("getwindowgeometry", "--shell", window)
        geometry = dict(line.split("=", 1) for line in out.split())
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.w, self.h = int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def _run(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def move(self, at):
        self._run("mousemove", str(self.x + int(at[0] * self.w)), str(self.y + int(at[1] * self.h)))

    def down(self):
        self._run("mousedown", "1")

    def up(self):
        self._run("mouseup", "1")

    def click(self, at, hold=0.25):
        # The game reads presses on its frames: a press and release inside
        # one frame could be missed, so the button is held a little.
        self.move(at)
        self.down()
        time.sleep(hold)
        self.up()

    def slide(self, start, end, seconds=0.3, steps=8):
        self.move(start)
        self.down()
        for i in range(1, steps + 1):
            t = i / steps
            self.move((start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t))
            time.sleep(seconds / steps)


def find_window(display, pid, timeout=30):
    env = dict(os.environ, DISPLAY=display)
    end = time.time() + timeout
    while time.time() < end:
        found = subprocess.run(["xdotool", "search", "--pid", str(pid)], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[-1]
        time.sleep(0.5)
    raise RuntimeError("the game's window did not appear on " + display)


def level_result(log):
    for line in log.tail_after("level_finish"):
        if "result" in line:
            return line.split(":", 1)[-1].strip().split("<")[0]
    return "?"


# What the player looks at: the colour under a point of the window.
BUTTON_SPOT = (0.375, 0.833)   # inside PLAY, STRIKE, NEXT and TRY AGAIN, off their text
ADVERT_SPOT = (0.500, 0.417)   # the middle of a simulated advert's card
CLOSE_SPOT = (0.898, 0.056)    # inside the advert's close button, once it shows
BAR_SPOT = (0.406, 0.528)      # the grading bar's yellow band, left of the green
CONSENT_SPOT = (0.160, 0.500)  # inside the privacy popup's panel only
RATE_SPOT = (0.700, 0.500)     # inside either popup's panel
TAKE_SPOT = (0.527, 0.725)     # inside the reward choice's TAKE button, off its text
DAILY_SPOT = (0.400, 0.865)    # inside the daily reward's CLAIM, below its text (PLAY's red on the menu)
COLOURS = {
    "play": (206, 76, 53), "strike": (195, 47, 38), "next": (53, 147, 83),
    "try-again": (53, 113, 195), "advert": (59, 43, 128), "bar": (243, 184, 54),
    "panel": (255, 255, 255), "take": (77, 87, 111), "claim": (43, 150, 83),
}


def looks(pointer, at):
    x, y = pointer.x + int(at[0] * pointer.w), pointer.y + int(at[1] * pointer.h)
    out = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                         env=pointer.env, capture_output=True, text=True).stdout
    rgb = out.strip().splitlines()[-1].split("(", 1)[1].split(")")[0].split(",")[:3]
    return tuple(int(float(c)) for c in rgb)


def named(colour, names):
    def distance(a, b):
        return sum((p - q) ** 2 for p, q in zip(a, b))
    best = min(names, key=lambda n: distance(colour, COLOURS[n]))
    return best if distance(colour, COLOURS[best]) < 30 ** 2 else None


def fighters(pointer):
    """Screen x (0..1) of the blue (player) and red (enemy) shirts, or None:
    what a player watches to know which way the enemy is."""
    w, h = max(1, pointer.w // 10), max(1, pointer.h // 10)
    raw = subprocess.run(["import", "-window", "root", "-crop", f"{pointer.w}x{pointer.h}+{pointer.x}+{pointer.y}",
                          "-resize", f"{w}x{h}!", "-depth", "8", "rgb:-"],
                         env=pointer.env, capture_output=True).stdout
    if len(raw) < w * h * 3:
        return None, None
    blue, red = [], []
    for y in range(int(h * 0.33), int(h * 0.85)):  # below the health bars
        for x in range(w):
            r, g, b = raw[(y * w + x) * 3:(y * w + x) * 3 + 3]
            if b > 150 and r < 90 and g < 150:
                blue.append(x)
            elif r > 150 and g < 80 and b < 80:
                red.append(x)
    mid = lambda xs: sum(xs) / len(xs) / w if len(xs) >= 2 else None
    return mid(blue), mid(red)


def grading_shown(pointer):
    return named(looks(pointer, BUTTON_SPOT), ["strike"]) and named(looks(pointer, BAR_SPOT), ["bar"])


def needle(pointer):
    """Screen x (0..1) of the grading bar's white needle, or None."""
    y = pointer.y + int(BAR_SPOT[1] * pointer.h)
    raw = subprocess.run(["import", "-window", "root", "-crop", f"{pointer.w}x1+{pointer.x}+{y}", "-depth", "8", "rgb:-"],
                         env=pointer.env, capture_output=True).stdout
    white = [x for x in range(len(raw) // 3) if min(raw[x * 3:x * 3 + 3]) > 225]
    return sum(white) / len(white) / pointer.w if white else None


def strike(game, pointer):
    """Watches the needle and strikes as it comes into the green (the middle
    tenth of the bar), leading it by its last step; gives up after a while."""
    last, end = None, time.time() + 6 + random.random() * 2
    while game.poll() is None and time.time() < end:
        at = needle(pointer)
        if at is not None and last is not None:
            ahead = at + (at - last) * random.uniform(0.5, 1.5)
            if 0.46 <= ahead <= 0.54:
                break
        last = at
    pointer.click(STOP, hold=0.04)  # a quick tap: the button acts on release


def wait_for(game, test, seconds):
    end = time.time() + seconds
    while game.poll() is None and time.time() < end:
        found = test()
        if found:
            return found
        time.sleep(0.25)
    return None


def take_shown(pointer):
    """"take" while the reward choice's TAKE button is up (it fades in late)."""
    return "take" if named(looks(pointer, TAKE_SPOT), ["take"]) else None


def prompt(pointer):
    """Which popup asks something of the player: "consent", "rate", "daily" or None."""
    if named(looks(pointer, CONSENT_SPOT), ["panel"]):
        return "consent"
    if named(looks(pointer, RATE_SPOT), ["panel"]):
        return "rate"
    return "daily" if named(looks(pointer, DAILY_SPOT), ["claim"]) else None


def answer_prompt(pointer, which):
    if which == "consent":  # tick the box, then accept, as a player
        pointer.click(CONSENT_BOX)
        time.sleep(0.4)
        pointer.click(CONSENT_ACCEPT)
    elif which == "daily":  # the day's reward: claimed, the popup then closes by itself
        pointer.click(CLAIM_DAILY)
        time.sleep(1.5)
    else:
        pointer.click(CLOSE_RATE)
    time.sleep(1.0)


def close_advert(game, pointer):
    """Waits out the countdown, then presses the close button that appears,
    again if the card is still there (as a person would)."""
    bright = lambda: all(c > 180 for c in looks(pointer, CLOSE_SPOT))
    for attempt in range(1, 5):
        if not wait_for(game, bright, 15):
            return False
        time.sleep(0.3)
        pointer.click(CLOSE_ADVERT)
        time.sleep(1.0)
        if not named(looks(pointer, ADVERT_SPOT), ["advert"]):
            if attempt > 1:
                print(f"  (closed at press {attempt})", flush=True)
            return True
    return False


def play(args):
    # --offline: the country lookup fails at once and the consent is asked (nothing leaves the machine).
    command = [os.path.join(ROOT, "build", "app", "ragdoll"), "--offline", "--levels", str(args.levels),
               "--seed", str(args.seed), "--data-dir", args.data_dir, "--report", args.report]
    if args.shots:
        command += ["--shots", args.shots]
    env = dict(os.environ, DISPLAY=args.display)
    copy = open(args.log, "w") if args.log else None
    game = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    log = Log(game.stdout, copy)
    pointer = Pointer(args.display, find_window(args.display, game.pid))
    print(f"window {pointer.w}x{pointer.h} at {pointer.x},{pointer.y}", flush=True)

    played = 0
    while game.poll() is None:
        # The menu (or an advert in front of it, at start-up).
        seen = wait_for(game, lambda: prompt(pointer) or named(looks(pointer, ADVERT_SPOT), ["advert"]) or
                        named(looks(pointer, BUTTON_SPOT), ["play"]), 60)
        if seen in ("consent", "rate", "daily"):
            time.sleep(0.6)  # a popup still opening covers less of the screen
            seen = prompt(pointer)
            if not seen:
                continue
            print(f"  the {seen} popup is up; answering it", flush=True)
            answer_prompt(pointer, seen)
            continue
        if seen == "advert":
            print("  an advert is up; closing it after its countdown", flush=True)
            close_advert(game, pointer)
            continue
        if seen != "play":
            break
        pointer.click(PLAY)
        time.sleep(1.0)
        if named(looks(pointer, BUTTON_SPOT), ["play"]):
            continue  # the press did not take; look again
        # The duel: hold the finger right of its press point to walk at the
        # enemy (strikes are automatic), left of it when the enemy got behind;
        # lift and press again every few seconds, as a thumb does.
        pressed, way = 0.0, None
        grading = False
        ended = log.count("level_finish")
        while game.poll() is None and log.count("level_finish") == ended:
            # A boss beaten: its grading bar comes before the level's end.
            if grading_shown(pointer):
                grading = True
                break
            player, enemy = fighters(pointer)
            wanted = way or DRAG_FORWARD
            if player is not None and enemy is not None:
                wanted = DRAG_FORWARD if enemy >= player else DRAG_BACK
            if wanted != way or time.time() - pressed > 3.5:
                pointer.up()
                time.sleep(0.1)
                pointer.slide(DRAG_FROM, wanted, seconds=0.2, steps=5)
                pressed, way = time.time(), wanted
            time.sleep(0.15)
        pointer.up()
        if game.poll() is not None:
            break
        # The result screen comes after the finish's slow motion; a boss win
        # first shows the grading bar: STRIKE with a person's timing.
        button = "strike" if grading else wait_for(
            game, lambda: "strike" if grading_shown(pointer) else (take_shown(pointer) or named(looks(pointer, BUTTON_SPOT), ["next", "try-again"])), 30)
        if button == "strike":
            time.sleep(0.3 + random.random())
            strike(game, pointer)
            print("  boss beaten: STRIKE on the grading bar", flush=True)
            button = wait_for(game, lambda: named(looks(pointer, BUTTON_SPOT), ["next"]) or take_shown(pointer), 30)
        if button == "take":
            # A won level offers more coins for an advert: a person takes the plain coins.
            time.sleep(0.4 + random.random() * 0.5)
            pointer.click(TAKE)
            print("  the reward choice: took the plain coins", flush=True)
            button = wait_for(game, lambda: named(looks(pointer, BUTTON_SPOT), ["next"]), 30)
        if wait_for(game, lambda: log.count("level_finish") > ended, 5):
            played += 1
            print(f"level {played}: {level_result(log)}", flush=True)
        if not button:
            if game.poll() is None:
                print("  no result screen came", flush=True)
            break
        time.sleep(0.8)
        pointer.click(NEXT)
        # The next button may first ask for an interstitial.
        if wait_for(game, lambda: named(looks(pointer, ADVERT_SPOT), ["advert"]), 3):
            print("  an interstitial opened; closing it after its countdown", flush=True)
            close_advert(game, pointer)
    game.wait()
    print(f"game exited {game.returncode}; report {args.report}", flush=True)
    return game.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--display", default=os.environ.get("DISPLAY", ":99"))
    parser.add_argument("--levels", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--data-dir", default="/tmp/window-play")
    parser.add_argument("--report", default="/tmp/window-play.json")
    parser.add_argument("--shots", help="also write the game's moment screenshots here")
    parser.add_argument("--log", help="copy the game's log to this file")
    parser.add_argument("--pace", type=int, default=1, help="seed of the player's own timing")
    args = parser.parse_args()
    random.seed(args.pace)
    sys.exit(play(args))


if __name__ == "__main__":
    main()
