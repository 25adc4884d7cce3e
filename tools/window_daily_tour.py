#!/usr/bin/env python3
"""Shows the daily features in the game's window with the real X pointer: the
daily reward popup that opens at the first menu of a new local day (here day
12, on the list's second page), its CLAIM, then the menu's MISSIONS button and
the day's missions (one complete with its CLAIM, two under way).

The calendar is pinned (--clock-start 2027-03-22T08:00:00Z, --time-zone
Europe/Berlin's rule) and the save folder is prepared as a returning player's:
consent given, eleven rewards claimed up to yesterday evening, and today's
missions with some progress. With --shots DIR it writes DIR/daily-reward.png
and DIR/daily-missions.png.

    Xvfb :41 -screen 0 1280x720x24 &
    tools/window_daily_tour.py --display :41 --shots docs

Needs xdotool and ImageMagick's import.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_play import ROOT, Pointer, find_window  # noqa: E402

# Where things are, as fractions of a 1280x720 window.
CLAIM_DAILY = (0.500, 0.828)
MISSIONS = (0.178, 0.386)
CLOCK_START = "2027-03-22T08:00:00Z"  # 09:00 in Berlin
ZONE = "CET-1CEST,M3.5.0,M10.5.0/3"


def prepare(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)

    def write(name, values):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            json.dump({"format": "ragdoll-save", "version": 1, "values": values}, f)

    def mission(order, key, current, target):
        return {"order": order, "currentValue": current, "targetValue": target, "isCompleted": current >= target,
                "missionSettings": key}
    write("\u0421urrenciesData.sav", {"CURRENCY_MAIN": {"type": "int", "value": 1240}})
    # Local wall times, as the game keeps them.
    write("DailyRewardPlayerData.sav", {"NEXT_TO_RECEIVE_INDEX": {"type": "int", "value": 11},
                                        "LAST_RECEIVE_DATE_TIME": {"type": "date", "value": "2027-03-21T19:00:00Z"}})
    write("SaveFile.sav", {
        "is_privacy_policy_accepted": {"type": "bool", "value": True},
        "last_active_daily_mission_date": {"type": "date", "value": "2027-03-22T08:30:00Z"},
        "last_active_daily_missions": {"type": "json", "value": {
            "Game/WinLevels": mission(0, "Game/WinLevels", 2, 4),
            "Game/KnifeKills": mission(1, "Game/KnifeKills", 1, 1),
            "Game/EarnCoins": mission(2, "Game/EarnCoins", 130, 200)}}})


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--display", default=os.environ.get("DISPLAY", ":99"))
    parser.add_argument("--data-dir", default="/tmp/window-daily-tour")
    parser.add_argument("--shots", help="write the tour's screenshots here")
    args = parser.parse_args()
    prepare(args.data_dir)
    env = dict(os.environ, DISPLAY=args.display)
    game = subprocess.Popen([os.path.join(ROOT, "build", "app", "ragdoll"), "--offline", "--seed", "1",
                             "--clock-start", CLOCK_START, "--time-zone", ZONE, "--data-dir", args.data_dir],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        pointer = Pointer(args.display, find_window(args.display, game.pid))

        def shot(name):
            if args.shots:
                subprocess.run(["import", "-window", "root", os.path.join(args.shots, name + ".png")], env=env, check=True)

        time.sleep(4)
        shot("daily-reward")
        pointer.click(CLAIM_DAILY)
        time.sleep(2.5)
        pointer.click(MISSIONS)
        time.sleep(1.5)
        shot("daily-missions")
    finally:
        game.terminate()
        game.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
