#!/usr/bin/python3
"""The Dask sweep on a local cluster of two worker processes: the seeds of
each value split into tasks that run the game, and the merged figures are
those of one process running the same seeds on the same data."""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import duel_report  # noqa: E402

GAME = None
SWEEP = "Arenas/HardBot:_edgeLookAhead=1,3"


def check_against_one_process(test, parts_dir, tmp):
    """Each value's merged parts hold the duels and figures of one process on the same seeds and data."""
    parts = sorted(os.listdir(parts_dir))
    test.assertEqual(len(parts), 4, parts)  # two values, seeds 5-6 and 7 each
    runs, _ = duel_report.load([os.path.join(parts_dir, p) for p in parts])
    by_value = {r.sweep["value"]: r for r in runs}
    test.assertEqual(sorted(by_value), [1.0, 3.0])
    for value, run in by_value.items():
        with test.subTest(value=value):
            content = os.path.join(tmp, f"content-{value:g}")
            duel_report.content_copy_with(os.path.join(ROOT, "data"), "Arenas/HardBot", "_edgeLookAhead", value, content)
            report = os.path.join(tmp, f"one-{value:g}.json")
            subprocess.run([GAME, "--duel", "--duels", "3", "--seed", "5", "--jobs", "1", "--content-dir", content,
                            "--report", report], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
            with open(report, encoding="utf-8") as f:
                one = json.load(f)
            test.assertEqual(run.duels, one["duels"])
            test.assertEqual((run.n, run.player_wins, run.enemy_wins),
                             (3, one["summary"]["losers"].get("Enemy", 0), one["summary"]["losers"].get("Player", 0)))
            for field in ("causes", "hits", "weaponsTaken", "medianSeconds"):
                test.assertEqual(run.summary.get(field), one["summary"][field], field)


class DaskSweep(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="duel-sweep-test-")
        cls.out = os.path.join(cls.tmp.name, "out")
        cls.result = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "duel_sweep.py"), "--local-workers", "2",
                                     "--duels", "3", "--chunk", "2", "--seed", "5", "--sweep", SWEEP, "--game", GAME,
                                     "--out", cls.out], capture_output=True, text=True, timeout=600)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_each_value_merges_to_the_duels_of_one_process(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        check_against_one_process(self, os.path.join(self.out, "parts"), self.tmp.name)

    def test_the_page_plots_the_win_rate_against_the_value(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        with open(os.path.join(self.out, "balance.html"), encoding="utf-8") as f:
            page = f.read()
        self.assertIn("Sweep: Arenas/HardBot _edgeLookAhead", page)
        self.assertEqual(page.count("<circle"), 2)
        self.assertIn("of 3 duels</title>", page)
        self.assertIn("4 of 4 tasks done", self.result.stderr)


class SchedulerAndWorkers(unittest.TestCase):
    """The same sweep through a scheduler and worker processes started as on
    other machines (their own folder, nothing of ours on their path)."""

    def test_workers_elsewhere_give_the_duels_of_one_process(self):
        with tempfile.TemporaryDirectory(prefix="duel-sweep-remote-") as tmp:
            address_file = os.path.join(tmp, "scheduler.json")
            env = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
            processes = [subprocess.Popen([sys.executable, "-m", "distributed.cli.dask_scheduler", "--host", "127.0.0.1",
                                           "--port", "0", "--dashboard-address", ":0", "--scheduler-file", address_file],
                                          cwd=tmp, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
            try:
                for _ in range(600):  # the scheduler writes its address once it listens
                    if os.path.exists(address_file) and os.path.getsize(address_file) > 0:
                        break
                    if processes[0].poll() is not None:
                        self.fail("the scheduler stopped before it wrote its address")
                    time.sleep(0.1)
                with open(address_file, encoding="utf-8") as f:
                    address = json.load(f)["address"]
                processes.append(subprocess.Popen([sys.executable, "-m", "distributed.cli.dask_worker", address, "--nthreads", "1",
                                                   "--nworkers", "2", "--no-dashboard"],
                                                  cwd=tmp, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
                out = os.path.join(tmp, "out")
                result = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "duel_sweep.py"), "--scheduler", address,
                                         "--duels", "3", "--chunk", "2", "--seed", "5", "--sweep", SWEEP, "--game", GAME,
                                         "--out", out], capture_output=True, text=True, timeout=600)
                self.assertEqual(result.returncode, 0, result.stderr)
                check_against_one_process(self, os.path.join(out, "parts"), tmp)
            finally:
                for p in reversed(processes):
                    p.terminate()
                    try:
                        p.wait(timeout=30)
                    except subprocess.TimeoutExpired:
                        p.kill()
                        p.wait()


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    args, rest = ap.parse_known_args()
    GAME = os.path.abspath(args.game)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
