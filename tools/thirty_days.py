#!/usr/bin/env python3
"""Plays many simulated days of the game headless, one session a day (two on
some days), with the calendar pinned by --clock-start and --time-zone and the
player's side played by --autoplay; the sessions share one save folder, as a
phone does. Prints per day the daily reward claimed, the missions completed
and claimed, the chests opened, the levels won and the balances, and checks that the balances
in each report equal the save files and that each session starts with the
balances the previous one ended with. Exit status 1 on any mismatch.

  tools/thirty_days.py [--days 30] [--levels 3] [--seed 1] [--out /tmp/thirty_days]

The run starts on 2027-03-10 in Europe/Berlin (so it crosses the change to
summer time on 28 March), skips day 12 (a missed day loses nothing), plays a
second session in the evening of every fifth day (a same-day restart keeps the
day's missions) and starts the evening session of day 10 a minute before
local midnight and plays twice the levels, so that one session runs into the next
day and meets its first menu there.
"""
import argparse
import datetime
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CURRENCY_FILE = "\u0421urrenciesData.sav"
ZONE = "CET-1CEST,M3.5.0,M10.5.0/3"  # Europe/Berlin's rule, without needing the zone database


def berlin_offset(day):
    """Hours east of UTC in Berlin on that date (summer time from the last Sunday of March)."""
    last_sunday = max(datetime.date(day.year, 3, d) for d in range(25, 32) if datetime.date(day.year, 3, d).weekday() == 6)
    return 2 if day >= last_sunday else 1


def utc_text(day, hour, minute=0):
    local = datetime.datetime(day.year, day.month, day.day, hour, minute)
    utc = local - datetime.timedelta(hours=berlin_offset(day))
    return utc.strftime("%Y-%m-%dT%H:%M:%SZ")


def read_save(folder, name):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return {k: v["value"] for k, v in json.load(f)["values"].items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--days", type=int, default=30)
    parser.add_argument("--levels", type=int, default=3, help="levels per session")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", default="/tmp/thirty_days")
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "app", "ragdoll"))
    args = parser.parse_args()

    saves = os.path.join(args.out, "saves")
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(saves)
    # A returning player who gave consent long ago: nothing but the daily popups covers the menu.
    with open(os.path.join(saves, "SaveFile.sav"), "w", encoding="utf-8") as f:
        json.dump({"format": "ragdoll-save", "version": 1,
                   "values": {"is_privacy_policy_accepted": {"type": "bool", "value": True}}}, f)

    first = datetime.date(2027, 3, 10)
    sessions = []
    for i in range(args.days):
        day = first + datetime.timedelta(days=i)
        if i + 1 == 12:
            continue
        sessions.append((i + 1, day, utc_text(day, 9, 0), args.levels))
        if (i + 1) % 5 == 0:
            # Day 10's late session plays on past midnight, long enough to meet the new day's menu.
            late = i + 1 == 10
            sessions.append((i + 1, day, utc_text(day, 23, 59) if late else utc_text(day, 19, 30), args.levels * (2 if late else 1)))

    problems = []
    rows = []
    previous = None
    for n, (number, day, start, levels) in enumerate(sessions):
        report = os.path.join(args.out, "session%02d.json" % n)
        # --frames caps a session whose duel never ends (an hour of play at 60 frames a second).
        command = [args.game, "--headless", "--autoplay", "--offline", "--levels", str(levels), "--frames", "216000",
                   "--seed", str(args.seed + n), "--clock-start", start, "--time-zone", ZONE,
                   "--data-dir", saves, "--report", report]
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            problems.append("session %d (day %d) exited with %d: %s" % (n, number, done.returncode, done.stderr[-400:]))
            break
        with open(report, encoding="utf-8") as f:
            r = json.load(f)
        economy, daily, game = r["economy"], r["daily"], r["game"]
        chests = r.get("chestRoom", {}).get("chestsOpened", 0)
        currencies = read_save(saves, CURRENCY_FILE)
        day_file = read_save(saves, "DailyRewardPlayerData.sav")
        if currencies.get("CURRENCY_MAIN") != economy["coinsBalance"]:
            problems.append("session %d: report coins %s, save file %s" % (n, economy["coinsBalance"], currencies.get("CURRENCY_MAIN")))
        if currencies.get("keys_currency", 0) != economy["keysBalance"]:
            problems.append("session %d: report keys %s, save file %s" % (n, economy["keysBalance"], currencies.get("keys_currency")))
        if day_file.get("NEXT_TO_RECEIVE_INDEX", 0) != daily["nextRewardDay"] - 1:
            problems.append("session %d: report next reward day %s, save file index %s" %
                            (n, daily["nextRewardDay"], day_file.get("NEXT_TO_RECEIVE_INDEX")))
        if previous and economy["coinsAtStart"] != previous["coinsBalance"]:
            problems.append("session %d: started with %s coins, the last one ended with %s" %
                            (n, economy["coinsAtStart"], previous["coinsBalance"]))
        if r.get("errors"):
            problems.append("session %d: %d errors logged" % (n, r["errors"]))
        previous = economy
        claims = ", ".join("day %d %s%s (%s)" % (c["day"], c["reward"], " %d" % c["amount"] if c["amount"] else "", c["localDate"])
                           for c in daily["rewardsClaimed"]) or "-"
        rows.append({"session": n, "day": number, "date": day.isoformat(), "start": start, "claims": daily["rewardsClaimed"],
                     "missionsCompleted": daily["missionsCompleted"], "missionsClaimed": daily.get("missionsClaimed", 0),
                     "levelsWon": game["levelsWon"], "levelsLost": game["levelsLost"], "chestsOpened": chests,
                     "coins": economy["coinsBalance"], "keys": economy["keysBalance"],
                     "activeMissions": daily.get("activeMissions", [])})
        print("day %2d %s start %s  reward: %-40s missions done %d claimed %d  chests %d  won %d/%d  coins %5d keys %d" %
              (number, day.isoformat(), start[11:16] + "Z", claims, daily["missionsCompleted"], daily.get("missionsClaimed", 0),
               chests, game["levelsWon"], game["levelsWon"] + game["levelsLost"], economy["coinsBalance"], economy["keysBalance"]))

    total_claims = sum(len(r["claims"]) for r in rows)
    total_done = sum(r["missionsCompleted"] for r in rows)
    total_claimed = sum(r["missionsClaimed"] for r in rows)
    total_chests = sum(r["chestsOpened"] for r in rows)
    summary = {"sessions": len(rows), "rewardsClaimed": total_claims, "missionsCompleted": total_done,
               "missionsClaimed": total_claimed, "chestsOpened": total_chests, "levelsWon": sum(r["levelsWon"] for r in rows),
               "levelsPlayed": sum(r["levelsWon"] + r["levelsLost"] for r in rows),
               "finalCoins": rows[-1]["coins"] if rows else None, "finalKeys": rows[-1]["keys"] if rows else None,
               "problems": problems, "rows": rows}
    with open(os.path.join(args.out, "summary.json"), "w", encoding="utf-8") as f:
        json.dump(summary, f, indent=1)
    print("%d sessions: %d daily rewards claimed, %d missions completed, %d claimed, %d chests opened, %d of %d levels won; "
          "final balance %s coins, %s keys (equal to the save files: %s)" %
          (len(rows), total_claims, total_done, total_claimed, total_chests, summary["levelsWon"], summary["levelsPlayed"],
           summary["finalCoins"], summary["finalKeys"], "yes" if not problems else "NO"))
    for p in problems:
        print("PROBLEM: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
