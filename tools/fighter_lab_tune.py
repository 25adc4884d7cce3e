#!/usr/bin/env python3
"""Random search over the fighter's designer values with the fighter lab.

Each candidate is a set of TUNING values (tools/fighter_lab_templates.py):
the templates are written to a temporary folder, the lab runs the scenarios
below with several seeds, and the candidate is scored on the bands the
fighters must hold. The best candidates are printed as JSON that
fighter_lab_templates.py --set takes.

    tools/fighter_lab_tune.py --lab build/tests/combat_ragdoll/fighter_lab --trials 200
    tools/fighter_lab_tune.py --lab ... --score '{"idleForce": 150}'   # score one candidate
"""
import argparse
import concurrent.futures
import copy
import json
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fighter_lab_templates as templates  # noqa: E402

# Ranges searched: (low, high) for numbers, a list of (low, high) for drives.
SPACE = {
    "yDownVelocity": (0.05, 1.0),
    "timeStep": (0.12, 0.35),
    "fallFactor": (0.15, 0.5),
    "idleForce": (80.0, 400.0),
    "drag": (0.0, 1.5),
    "footFriction": (0.5, 1.2),
    "rootDrive": [(800.0, 5000.0), (50.0, 400.0)],
    "hipDrive": [(500.0, 3000.0), (10.0, 150.0)],
    "kneeDrive": [(500.0, 3000.0), (10.0, 150.0)],
    "ankleDrive": [(100.0, 1500.0), (5.0, 80.0)],
    "kneeRestX": (0.0, 0.15),
    "hipRestX": (0.0, 0.1),
    "stanceX": (0.0, 0.08),
    "stanceAnkleX": (0.0, 0.08),
}

IDLE_SEEDS = [1, 2, 3, 4, 5, 6]
MOVE_SEEDS = [1, 2]


def run(lab, fighter, scenario, seed, workdir):
    report = os.path.join(workdir, f"{scenario}-{seed}.json")
    subprocess.run([lab, "--scenario", scenario, "--seed", str(seed), "--report", report, "--fighter-file", fighter],
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        with open(report) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def score(lab, values):
    """Penalty of one candidate (0 holds every band) and its measures."""
    tuning = copy.deepcopy(templates.TUNING)
    tuning.update(values)
    with tempfile.TemporaryDirectory() as workdir:
        fighter = os.path.join(workdir, "PlayerFighter.json")
        with open(fighter, "w") as f:
            json.dump(templates.fighter("player", tuning), f)
        runs = [("Idle", s) for s in IDLE_SEEDS] + [("PushForward", s) for s in MOVE_SEEDS] + \
               [("PushBackward", s) for s in MOVE_SEEDS] + [("StrongHit", 1), ("DoubleHit", 1), ("StrongHitSlow", 1)]
        reports = {(n, s): run(lab, fighter, n, s, workdir) for n, s in runs}
    penalty = 0.0
    m = {}
    if any(r is None for r in reports.values()):
        return 1e9, {"failed": True}
    for r in reports.values():
        if r["anyNaN"] or r["largestJointGap"] > 0.02:
            penalty += 1000
    idle = [reports[("Idle", s)] for s in IDLE_SEEDS]
    m["idleNotFallen"] = min(r["notFallenFraction"] for r in idle)
    m["idleWander"] = max(r["drift"] for r in idle)
    m["idleSteps"] = max(r["stepsRight"] + r["stepsLeft"] for r in idle)
    penalty += 2000 * max(0.0, 0.997 - m["idleNotFallen"])
    # The idle band: under 0.2 m and under 10 steps a minute.
    penalty += 2 * m["idleWander"] + 100 * max(0.0, m["idleWander"] - 0.15)
    penalty += 0.05 * m["idleSteps"] + 5 * max(0, m["idleSteps"] - 6)
    fwd = [reports[("PushForward", s)] for s in MOVE_SEEDS]
    back = [reports[("PushBackward", s)] for s in MOVE_SEEDS]
    m["forward"] = min(r["steerSpeed"] for r in fwd)
    m["backward"] = max(r["steerSpeed"] for r in back)
    m["repeats"] = max(r["stepRepeats"] for r in fwd + back)
    m["moveNotFallen"] = min(r["notFallenFraction"] for r in fwd + back)
    penalty += 200 * max(0.0, 1.15 - m["forward"]) + 200 * max(0.0, 1.15 + m["backward"])
    penalty += 20 * max(0.0, m["forward"] - 3.0) + 20 * max(0.0, -m["backward"] - 3.0)
    penalty += 3 * m["repeats"]
    penalty += 500 * max(0.0, 0.98 - m["moveNotFallen"])
    for name in ("StrongHit", "DoubleHit", "StrongHitSlow"):
        r = reports[(name, 1)]
        stand = r["timeToStand"]
        m[name + "Stand"] = stand
        penalty += 300 if stand < 0 else 200 * max(0.0, stand - 1.5)
    return penalty, m


def sample(rng, base):
    values = {}
    for key, space in SPACE.items():
        if rng.random() < 0.5:  # keep about half the values of the base
            values[key] = base.get(key, templates.TUNING[key])
            continue
        if isinstance(space, list):
            cur = base.get(key, templates.TUNING[key])
            values[key] = [round(rng.uniform(lo, hi) if rng.random() < 0.3 else
                                 min(hi, max(lo, c * rng.uniform(0.7, 1.4))), 3) for (lo, hi), c in zip(space, cur)]
        else:
            lo, hi = space
            cur = base.get(key, templates.TUNING[key])
            v = rng.uniform(lo, hi) if rng.random() < 0.3 else cur * rng.uniform(0.7, 1.4)
            values[key] = round(min(hi, max(lo, v)), 3)
    return values


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--lab", required=True, help="the fighter_lab program")
    ap.add_argument("--trials", type=int, default=100)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--start", help="JSON of the values to start from (default: the current TUNING)")
    ap.add_argument("--score", help="JSON of one candidate to score, then exit")
    args = ap.parse_args()
    if args.score:
        p, m = score(args.lab, json.loads(args.score))
        print(json.dumps({"penalty": round(p, 3), **m}))
        return
    rng = random.Random(args.seed)
    best = json.loads(args.start) if args.start else {k: templates.TUNING[k] for k in SPACE}
    best_penalty, best_m = score(args.lab, best)
    print(json.dumps({"penalty": round(best_penalty, 3), **best_m}), flush=True)
    done = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        while done < args.trials:
            batch = [sample(rng, best) for _ in range(args.jobs)]
            for values, (p, m) in zip(batch, pool.map(lambda v: score(args.lab, v), batch)):
                done += 1
                if p < best_penalty:
                    best, best_penalty, best_m = values, p, m
                    print(json.dumps({"trial": done, "penalty": round(p, 3), **m}), flush=True)
                    print(json.dumps(best), flush=True)
    print("best:", json.dumps(best))


if __name__ == "__main__":
    main()
