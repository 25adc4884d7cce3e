#!/usr/bin/env python3
"""Kill test over the whole game: headless autoplay is killed (SIGKILL) again
and again, and after every kill the save folder must hold only whole save
files and progress that neither went back nor counted a level twice.

  tools/kill_test.py --kills 300                 # random kills over a long autoplay
  tools/kill_test.py --renames                   # a kill at each save-file rename of three levels
  tools/kill_test.py --kills 20 --renames --max-renames 12 --seed 3   # the short ctest run

Random mode starts `ragdoll --headless --dev --autoplay` on one save folder
and kills it after a random real time (0 .. --max-delay s); now and then a
run is let through to its end so that play goes on. Rename mode runs three
levels from a fresh folder (the third one starts after the step from the
tutorial location to the first main location) with RAGDOLL_KILL_AT_RENAME=N (N:after) for each
rename N of the run, just before and just after it, checks the folder,
then plays one more level on it and checks again.

Checked after every kill, from the files alone:
  - every save file ("*.sav", "Preferences.prefs") is a whole JSON save file
    of its store's format, and no file was moved aside as corrupt;
  - progress never goes back: completed levels (with bonus ones) and the
    place in the catalogue never decrease;
  - nothing is counted twice or lost: the place in the catalogue (levels of
    the locations before the current one, plus the level index) equals the
    completed levels, and at least as many levels were started;
  - every win is paid once: the payment owed with the progress is numbered
    as the completed levels, the coins' file paid it or the one before it
    (a kill between the two saves), and after a run that ended by itself
    nothing is owed (a start pays what a kill left unpaid).
Exit code 0 when every check held; the first failures are printed.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FORMATS = {".sav": "ragdoll-save", ".prefs": "ragdoll-preferences"}
TAGS = {"int", "bool", "float", "string", "date", "strings", "json"}


class Failure(Exception):
    pass


def catalogue_counts(content):
    """Level counts of the tutorial locations and of the main locations."""
    path = os.path.join(content, "Resources", "Settings", "LevelCatalogue.json")
    with open(path, encoding="utf-8") as f:
        fields = json.load(f)["fields"]
    tutorial = [len(l.get("LevelInfos", [])) for l in fields.get("_tutorialLocationInfos", [])]
    main = [len(l.get("LevelInfos", [])) for l in fields.get("_locationInfos", [])]
    return tutorial, main


def place_ordinal(counts, location, level):
    """Levels before (location, level) in the endless catalogue order."""
    tutorial, main = counts
    before = sum(tutorial[:min(location, len(tutorial))])
    if location > len(tutorial):
        passes, rest = divmod(location - len(tutorial), len(main))
        before += passes * sum(main) + sum(main[:rest])
    return before + level


def read_save(path):
    name = os.path.basename(path)
    expected = FORMATS[os.path.splitext(name)[1]]
    try:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        raise Failure(f"{name}: not a whole JSON file ({e})")
    if not isinstance(doc, dict) or doc.get("format") != expected or not isinstance(doc.get("values"), dict):
        raise Failure(f"{name}: not a {expected} file: {str(doc)[:200]}")
    for key, entry in doc["values"].items():
        if not isinstance(entry, dict) or entry.get("type") not in TAGS or "value" not in entry:
            raise Failure(f"{name}: entry {key!r} is not a tagged value: {entry!r}")
    return doc["values"]


class Checker:
    def __init__(self, counts):
        self.counts = counts
        self.completed = 0
        self.ordinal = 0
        self.checks = 0

    def check(self, folder, when, finished=False):
        self.checks += 1
        values = {}
        for name in sorted(os.listdir(folder)):
            if ".corrupt-" in name:
                raise Failure(f"{when}: {name}: a save file was found corrupt and moved aside")
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not name.startswith(".") and os.path.splitext(name)[1] in FORMATS:
                values[name] = read_save(path)
        progress = values.get("SaveFile.sav", {})

        def number(key):
            entry = progress.get(key)
            return entry["value"] if entry else 0

        completed = number("completed_levels_count") + number("completed_bonus_levels_count")
        started = number("started_levels_count")
        location, level = number("current_location_index"), number("current_location_level_index")
        ordinal = place_ordinal(self.counts, location, level)
        state = f"completed {completed}, started {started}, location {location} level {level}"
        if completed < self.completed or ordinal < self.ordinal:
            raise Failure(f"{when}: progress went back from completed {self.completed} / place {self.ordinal} to {state}")
        if ordinal != completed:
            raise Failure(f"{when}: place {ordinal} in the catalogue but {completed} levels completed ({state})")
        if started < completed:
            raise Failure(f"{when}: more levels completed than started ({state})")
        due = progress.get("level_payment_due")
        due_win = due["value"].get("win", 0) if due and isinstance(due["value"], dict) else 0
        paid_entry = values.get("\u0421urrenciesData.sav", {}).get("level_payment_paid_win")
        paid = paid_entry["value"] if paid_entry else 0
        if due_win != completed:
            raise Failure(f"{when}: the payment owed is for win {due_win} but {completed} levels were completed ({state})")
        if paid not in (due_win, due_win - 1):
            raise Failure(f"{when}: win {paid} was paid while win {due_win} is the last one owed ({state})")
        if finished and paid != due_win:
            raise Failure(f"{when}: a run that ended by itself left win {due_win} unpaid ({state})")
        self.completed, self.ordinal = completed, ordinal
        return state + f", paid win {paid} of {due_win}"


def game_command(args, folder, levels, seed):
    return [args.binary, "--headless", "--dev", "--autoplay", "--levels", str(levels), "--seed", str(seed),
            "--data-dir", folder, "--content-dir", args.content]


def run_random(args, checker, folder, rng):
    kills = finished = 0
    run = 0
    started_at = time.monotonic()
    while kills < args.kills:
        run += 1
        let_finish = rng.random() < 0.1
        proc = subprocess.Popen(game_command(args, folder, 1 if let_finish else 1000, args.seed + run),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if let_finish:
            code = proc.wait(timeout=args.timeout)
            if code != 0:
                raise Failure(f"run {run}: a one-level run ended with code {code}")
            finished += 1
            when = f"after finished run {run}"
        else:
            time.sleep(rng.uniform(0, args.max_delay))
            proc.send_signal(signal.SIGKILL)
            proc.wait()
            kills += 1
            when = f"kill {kills} (run {run})"
        state = checker.check(folder, when, finished=let_finish)
        if args.verbose or kills % 25 == 0 and not let_finish:
            print(f"{when}: {state}  [{time.monotonic() - started_at:.0f} s]", flush=True)
    return kills, finished


def run_renames(args, checker_factory, work):
    kills = 0
    for n in range(1, args.max_renames + 1):
        for after in (False, True):
            folder = os.path.join(work, f"rename-{n}{'-after' if after else ''}")
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
            checker = checker_factory()
            env = dict(os.environ, RAGDOLL_KILL_AT_RENAME=f"{n}:after" if after else str(n))
            code = subprocess.run(game_command(args, folder, args.rename_levels, args.seed), env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, timeout=args.timeout).returncode
            when = f"kill {'after' if after else 'before'} rename {n}"
            if code != -signal.SIGKILL:
                if code != 0:
                    raise Failure(f"{when}: the run ended with code {code}")
                print(f"rename {n}: the {args.rename_levels}-level run has fewer renames; {kills} rename kills done", flush=True)
                return kills
            kills += 1
            state = checker.check(folder, when)
            before = checker.completed
            code = subprocess.run(game_command(args, folder, 1, args.seed + 1), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, timeout=args.timeout).returncode
            if code != 0:
                raise Failure(f"{when}: the next run ended with code {code}")
            resumed = checker.check(folder, when + ", then one more level", finished=True)
            if checker.completed - before > 1:
                raise Failure(f"{when}: one more level added {checker.completed - before} completed levels ({resumed})")
            if args.verbose:
                print(f"{when}: {state} -> {resumed}", flush=True)
    return kills


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "app", "ragdoll"))
    parser.add_argument("--content", default=os.path.join(ROOT, "data"), help="the designer data folder")
    parser.add_argument("--kills", type=int, default=0, help="random kills over one save folder")
    parser.add_argument("--max-delay", type=float, default=2.0, help="longest real seconds before a random kill")
    parser.add_argument("--renames", action="store_true", help="a kill at each save-file rename of --rename-levels levels")
    parser.add_argument("--max-renames", type=int, default=1000, help="stop the rename mode after this many")
    parser.add_argument("--rename-levels", type=int, default=3, help="levels of each run of the rename mode")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=300, help="real seconds a run may take")
    parser.add_argument("--keep", action="store_true", help="keep the save folders")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    if not args.kills and not args.renames:
        parser.error("give --kills N and/or --renames")
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"{args.binary}: no game binary (build it first)")

    counts = catalogue_counts(args.content)
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="ragdoll-kill-test-")
    started = time.monotonic()
    try:
        random_kills = finished = rename_kills = 0
        checker = Checker(counts)
        if args.kills:
            folder = os.path.join(work, "random")
            os.makedirs(folder)
            random_kills, finished = run_random(args, checker, folder, rng)
        if args.renames:
            rename_kills = run_renames(args, lambda: Checker(counts), work)
    except Failure as e:
        print(f"FAILED: {e}\nsave folders kept in {work}", file=sys.stderr)
        return 1
    seconds = time.monotonic() - started
    print(f"kill test passed: {random_kills} random kills ({finished} runs let through, ending at "
          f"{checker.completed} completed levels), {rename_kills} kills at renames, in {seconds:.0f} s")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print(f"save folders in {work}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
