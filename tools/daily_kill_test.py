#!/usr/bin/env python3
"""Kill test of the daily reward's claim: a fresh player's first start, whose
first menu claims day 1 (through --autoplay), is killed (SIGKILL) just before
and just after each save-file rename of the start, one kill per run; then the
game starts again on the same folder and plays a level. After that second
start the claim must have happened exactly once: day 1 marked claimed in
"DailyRewardPlayerData.sav" and its 25 coins paid once (the second start
claims it only when the killed one had not paid it).

  tools/daily_kill_test.py [--renames 16]

Exit code 0 when every kill point held; prints one line per kill point.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "build", "app", "ragdoll")
CURRENCY_FILE = "\u0421urrenciesData.sav"
START = ["--clock-start", "2027-03-10T08:00:00Z", "--time-zone", "CET-1CEST,M3.5.0,M10.5.0/3"]


def read(folder, name):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return {k: v["value"] for k, v in json.load(f)["values"].items()}


def missions_paid(report):
    """Coins of the mission rewards the second start claimed."""
    return report["daily"].get("missionCoinsClaimed", 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--renames", type=int, default=16, help="kill at renames 1..N")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="daily-kill-")
    failures = 0
    try:
        for n in range(1, args.renames + 1):
            for when in ("", ":after"):
                folder = os.path.join(work, "saves")
                shutil.rmtree(folder, ignore_errors=True)
                os.makedirs(folder)
                with open(os.path.join(folder, "SaveFile.sav"), "w", encoding="utf-8") as f:
                    json.dump({"format": "ragdoll-save", "version": 1,
                               "values": {"is_privacy_policy_accepted": {"type": "bool", "value": True}}}, f)
                env = dict(os.environ, RAGDOLL_KILL_AT_RENAME="%d%s" % (n, when))
                killed = subprocess.run([GAME, "--headless", "--dev", "--autoplay", "--offline", "--seed", "1", "--levels", "1",
                                         "--data-dir", folder] + START, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                paid_before = read(folder, CURRENCY_FILE).get("daily_reward_granted_count", 0)
                coins_before = read(folder, CURRENCY_FILE).get("CURRENCY_MAIN", 50)
                report = os.path.join(work, "report.json")
                again = subprocess.run([GAME, "--headless", "--autoplay", "--offline", "--seed", "2", "--levels", "1",
                                        "--data-dir", folder, "--report", report] + START,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                with open(report, encoding="utf-8") as f:
                    r = json.load(f)
                day = read(folder, "DailyRewardPlayerData.sav")
                coins = read(folder, CURRENCY_FILE).get("CURRENCY_MAIN")
                claims = len(r["daily"]["rewardsClaimed"])
                paid_levels = r["economy"]["coinsPaid"]
                # Day 1 pays 25, once, whichever start paid it: the second start claims it only when
                # the killed one had not, and its coins are what the killed one left plus its own.
                ok = (again.returncode == 0 and day.get("NEXT_TO_RECEIVE_INDEX") == 1 and
                      claims == (0 if paid_before else 1) and r["economy"]["coinsAtStart"] == coins_before and
                      coins == coins_before + 25 * claims + paid_levels + missions_paid(r))
                failures += not ok
                print("kill at rename %2d%-6s (killed: %s): day 1 paid before the restart %d, claimed after %d, index %s, "
                      "coins %s = %s left + %d claimed + %d level + %d missions: %s" %
                      (n, when, "yes" if killed.returncode < 0 else "no, exit %d" % killed.returncode, paid_before, claims,
                       day.get("NEXT_TO_RECEIVE_INDEX"), coins, coins_before, 25 * claims, paid_levels, missions_paid(r),
                       "ok" if ok else "FAILED"), flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("every kill point held" if not failures else "%d kill points failed" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
