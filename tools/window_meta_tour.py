#!/usr/bin/env python3
"""Tours the meta features in the game's window with the real X pointer, as
a player would: MORE on the menu opens the hub, then each feature (idle
income, the lucky wheel, the daily missions, the skins, privacy) one tap
further, and BACK (or the missions' close) from each to the hub and from the
hub to the menu. Today's daily reward is claimed, so its tile waits for
tomorrow, and 2 keys do not open the chest room, whose tile waits too. Before each step it looks at
the colour under a known spot of the expected screen, so a tap that led
nowhere fails the tour.

The save folder is prepared as a returning player's: consent given, today's
daily reward claimed, some coins, the income card at level 1 and its last
collection hours ago, so the idle screen opens with the income popup (its x3
and plain collect buttons).
With --shots DIR it writes DIR/hub.png, idle-popup.png, idle-cards.png and
wheel-spin.png (the wheel mid-spin).

    Xvfb :43 -screen 0 1280x720x24 &
    tools/window_meta_tour.py --display :43 --shots docs

Needs xdotool and ImageMagick's import. Exits 0 when every step was seen.
"""
import argparse
import datetime
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_play import ROOT, BUTTON_SPOT, Pointer, find_window, looks  # noqa: E402

# Where things are, as fractions of a 1280x720 window (the layouts anchor them so).
MORE = (0.178, 0.481)
HUB_BACK = (0.234, 0.094)
WHEEL_BACK = (0.143, 0.094)
SHOP_BACK = (0.448, 0.065)
TILES = {"idle": (0.294, 0.314), "wheel": (0.488, 0.314), "daily": (0.681, 0.314),
         "missions": (0.294, 0.547), "chests": (0.488, 0.547), "skins": (0.681, 0.547), "privacy": (0.294, 0.781)}
MISSIONS_CLOSE = (0.825, 0.157)
COLLECT = (0.500, 0.722)
SPIN = (0.630, 0.444)
# What each screen shows at a spot off its texts: (spot, colour).
SEEN = {
    "menu": (BUTTON_SPOT, (206, 76, 53)),            # PLAY
    "hub": ((0.215, 0.300), (47, 111, 176)),         # the idle tile's edge
    "idle": ((0.395, 0.420), (52, 84, 150)),         # the income card's face
    "idle-popup": ((0.405, 0.628), (47, 168, 90)),   # COLLECT x3
    "wheel": ((0.505, 0.444), (224, 80, 60)),        # SPIN
    "missions": ((0.681, 0.308), (55, 117, 203)),    # the first mission's SKIP
    "skins": ((0.455, 0.923), (224, 154, 42)),       # Unlock random
    "privacy": ((0.360, 0.751), (58, 123, 213)),     # READ THE POLICY
}


def near(a, b, tolerance=40):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def prepare(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    away = (datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(hours=5, minutes=10))

    def write(name, values):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            json.dump({"format": "ragdoll-save", "version": 1, "values": values}, f)
    write("\u0421urrenciesData.sav", {"CURRENCY_MAIN": {"type": "int", "value": 400}, "keys_currency": {"type": "int", "value": 2}})
    write("IdleData.sav", {"idle_level_Moneys": {"type": "int", "value": 1},
                           "last_receive_income_time": {"type": "date", "value": away.strftime("%Y-%m-%dT%H:%M:%SZ")}})
    write("SaveFile.sav", {"is_privacy_policy_accepted": {"type": "bool", "value": True}})
    # Today's daily reward claimed already (local wall time), so no popup covers the menu at start.
    write("DailyRewardPlayerData.sav", {
        "LAST_RECEIVE_DATE_TIME": {"type": "date", "value": datetime.datetime.now().strftime("%Y-%m-%dT%H:%M:%SZ")},
        "NEXT_TO_RECEIVE_INDEX": {"type": "int", "value": 1}})


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--display", default=os.environ.get("DISPLAY", ":99"))
    parser.add_argument("--data-dir", default="/tmp/window-meta-tour")
    parser.add_argument("--shots", help="write the tour's screenshots here")
    args = parser.parse_args()
    prepare(args.data_dir)
    env = dict(os.environ, DISPLAY=args.display)
    game = subprocess.Popen([os.path.join(ROOT, "build", "app", "ragdoll"), "--offline", "--seed", "1",
                             "--data-dir", args.data_dir], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    failed = []
    try:
        pointer = Pointer(args.display, find_window(args.display, game.pid))

        def shot(name):
            if args.shots:
                subprocess.run(["import", "-window", "root", os.path.join(args.shots, name + ".png")], env=env, check=True)

        def see(screen, seconds=5.0):
            spot, colour = SEEN[screen]
            end = time.time() + seconds
            while time.time() < end:
                if near(looks(pointer, spot), colour):
                    print(f"  {screen}: seen", flush=True)
                    return True
                time.sleep(0.2)
            print(f"  {screen}: NOT seen (found {looks(pointer, spot)} where {colour} was expected)", flush=True)
            failed.append(screen)
            return False

        def tap(at, then=0.6):
            pointer.click(at)
            time.sleep(then)

        see("menu", 20)
        tap(MORE)
        see("hub")
        shot("hub")
        # Idle income: the popup of the hours away, collected plainly once its button shows.
        tap(TILES["idle"], 0.8)
        see("idle-popup")
        shot("idle-popup")
        time.sleep(3.2)
        tap(COLLECT)
        see("idle")
        shot("idle-cards")
        tap(HUB_BACK)
        see("hub")
        # The wheel, caught mid-spin.
        tap(TILES["wheel"])
        see("wheel")
        tap(SPIN, 0.9)
        shot("wheel-spin")
        time.sleep(5)
        tap(WHEEL_BACK)
        see("hub")
        tap(TILES["missions"])
        see("missions")
        tap(MISSIONS_CLOSE)
        see("hub")
        tap(TILES["skins"], 1.0)
        see("skins")
        tap(SHOP_BACK)
        see("hub")
        tap(TILES["privacy"])
        see("privacy")
        tap(HUB_BACK)
        see("hub")
        tap(HUB_BACK)
        see("menu")
    finally:
        game.terminate()
        game.wait()
    print("every step seen" if not failed else "not seen: " + ", ".join(failed), flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
