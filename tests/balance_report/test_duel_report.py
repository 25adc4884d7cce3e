#!/usr/bin/env python3
"""The balance page's figures, read back out of the HTML that
tools/duel_report.py writes for a small fixture of duel reports with known
answers (worked out by hand, not by the script's own functions)."""
import copy
import html.parser
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FIXTURE = os.path.join(HERE, "fixtures", "hard_vs_easy.json")

sys.dont_write_bytecode = True  # keep tools/ clean
sys.path.insert(0, os.path.join(ROOT, "tools"))
import duel_report  # noqa: E402  (the script under test, from tools/)


class Page(html.parser.HTMLParser):
    """What a reader of the page sees: tables as rows of cell texts, the
    tooltips (<title> inside the SVG) and the sweep's points."""

    def __init__(self, text):
        super().__init__()
        self.tables, self.tips, self.points = [], [], []
        self.charts = {}  # each plot's heading: its tooltips
        self._cell = self._title = self._heading = None
        self._in_svg = False
        self.feed(text)

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "table":
            self.tables.append([])
        elif tag == "tr":
            self.tables[-1].append([])
        elif tag in ("td", "th"):
            self._cell = ""
        elif tag == "svg":
            self._in_svg = True
            self._heading = None
        elif tag == "text" and self._in_svg and self._heading is None:
            self._heading = ""
        elif tag == "title" and self._in_svg:
            self._title = ""
        elif tag == "circle":
            self.points.append(float(a["cx"]))

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.tables[-1][-1].append(self._cell)
            self._cell = None
        elif tag == "title" and self._title is not None:
            self.tips.append(self._title)
            self.charts.setdefault(self._heading, []).append(self._title)
            self._title = None
        elif tag == "svg":
            self._in_svg = False

    def handle_data(self, data):
        if self._cell is not None:
            self._cell += data
        if self._title is not None:
            self._title += data
        elif self._in_svg and self._heading == "":
            self._heading = data

    def table_with(self, header):
        for t in self.tables:
            if t and header in t[0]:
                return [dict(zip(t[0], row)) for row in t[1:]]
        raise AssertionError(f"no table with a {header!r} column")


def write(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f)
    return path


def page_of(paths):
    """The page as the script writes it to a file."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "balance.html")
        duel_report.write_page(duel_report.load(paths), out, "test")
        with open(out, encoding="utf-8") as f:
            return Page(f.read())


def part(report, seeds):
    """The fixture's duels of some seeds as a report of their own, as a worker of a split run writes it."""
    out = copy.deepcopy(report)
    duels = [d for d in report["duels"] if d["seed"] in seeds]
    causes, losers = {}, {}
    for d in duels:
        if d["decided"]:
            causes[d["cause"]] = causes.get(d["cause"], 0) + 1
            losers[d["loser"]] = losers.get(d["loser"], 0) + 1
    out["duels"] = duels
    out["summary"].update(duels=len(duels), losers=losers, causes=causes, medianSeconds=-1,
                          hits={"melee": sum(d["meleeHits"] for d in duels), "knife": sum(d["knifeHits"] for d in duels),
                                "pellet": sum(d["pelletHits"] for d in duels), "knockOuts": sum(d["knockOuts"] for d in duels)},
                          weaponsTaken={"Knife": 1} if any(d["weaponsTaken"] for d in duels) else {})
    return out


class PairingFigures(unittest.TestCase):
    """One report of 10 duels: 7 won by the player's side, 2 lost, 1 undecided."""

    @classmethod
    def setUpClass(cls):
        with open(FIXTURE, encoding="utf-8") as f:
            cls.report = json.load(f)
        cls.page = page_of([FIXTURE])

    def test_win_rate_with_its_wilson_interval(self):
        row = self.page.table_with("win rate (95% interval)")[0]
        self.assertEqual(row["player's side vs enemy's side"], "HardBot vs EasyBot")
        self.assertEqual((row["duels"], row["player's side won"], row["enemy's side won"], row["undecided"]), ("10", "7", "2", "1"))
        # 7 of 10: the 95% Wilson interval is 0.3968 .. 0.8922.
        self.assertEqual(row["win rate (95% interval)"], "70.0% (39.7% .. 89.2%)")
        self.assertEqual(row["median seconds"], "13.0")
        self.assertEqual(row["knock-outs per duel"], "1.00")

    def test_duel_length_histogram(self):
        bars = {t.split(", ", 1)[1].split(":")[0]: t.split(": ", 1)[1] for t in self.page.tips if t.startswith("HardBot vs EasyBot, ")}
        expected = {"0-5 s": "1 of 10 duels (10%)", "5-10 s": "3 of 10 duels (30%)", "10-15 s": "2 of 10 duels (20%)",
                    "15-20 s": "0 of 10 duels (0%)", "20-25 s": "1 of 10 duels (10%)", "40-45 s": "1 of 10 duels (10%)",
                    # decided at the 60 s limit: the last bin of seconds, not "undecided"
                    "55-60 s": "1 of 10 duels (10%)", "undecided": "1 of 10 duels (10%)"}
        for span, text in expected.items():
            self.assertEqual(bars.get(span), text, span)
        self.assertEqual(len(bars), 13)  # twelve 5 s bins up to 60 s, and the undecided
        self.assertEqual(sum(int(t.split(" of ")[0]) for t in bars.values()), 10)

    def test_causes_of_death_as_shares_of_all_duels(self):
        causes = dict(t.split(": ") for t in self.page.charts["Causes of death (share of duels)"])
        self.assertEqual(causes, {"melee": "0.4", "deathZone": "0.3", "knife": "0.1", "pellet": "0.1"})
        who = next(t for t in self.page.tables if t[0][0] == "pairing" and any("by" in c for c in t[1]))[1]
        self.assertEqual(who[:3], ["HardBot vs EasyBot", "Enemy (EasyBot) by melee: 3", "Enemy (EasyBot) by deathZone: 2"])
        self.assertEqual(sorted(who[3:]), ["Enemy (EasyBot) by knife: 1", "Enemy (EasyBot) by pellet: 1",
                                           "Player (HardBot) by deathZone: 1", "Player (HardBot) by melee: 1"])

    def test_reports_of_split_seed_ranges_merge_into_the_figures_of_one(self):
        with tempfile.TemporaryDirectory() as tmp:
            second = part(self.report, range(6, 11))
            second["firstSeed"] = 6
            # Given later seeds first: the merge goes by the reports' first seeds.
            paths = [write(tmp, "b.json", second), write(tmp, "a.json", part(self.report, range(1, 6)))]
            merged = page_of(paths)
        self.assertEqual(merged.table_with("win rate (95% interval)"), self.page.table_with("win rate (95% interval)"))
        self.assertEqual(merged.table_with("wall seconds")[0]["file"], "2 reports: a.json ... b.json")
        self.assertEqual(sorted(merged.tips), sorted(self.page.tips))

    def test_a_file_that_is_not_a_duel_report_names_the_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = write(tmp, "odd.json", {"frames": 3})
            with self.assertRaises(SystemExit) as caught:
                duel_report.load([path])
        self.assertIn("odd.json", str(caught.exception))
        self.assertIn("summary", str(caught.exception))


class SweepFigures(unittest.TestCase):
    """Three sweep values, given out of order, with 3, 5 and 8 wins of 10."""

    def test_win_rate_against_the_value(self):
        with tempfile.TemporaryDirectory() as tmp:
            paths = []
            for value, wins in ((3.0, 8), (1.0, 3), (2.0, 5)):
                paths.append(write(tmp, f"sweep-{value:g}.json", {
                    "playerBot": "Arenas/HardBot", "enemyBot": "Arenas/EasyBot",
                    "sweep": {"asset": "Arenas/HardBot", "field": "_edgeLookAhead", "value": value},
                    "summary": {"duels": 10, "losers": {"Enemy": wins, "Player": 10 - wins}, "medianSeconds": 20.0 + value}}))
            page = page_of(paths)
        rows = page.table_with("_edgeLookAhead")
        self.assertEqual([(r["_edgeLookAhead"], r["duels"], r["win rate (95% interval)"], r["median seconds"]) for r in rows],
                         [("1", "10", "30.0% (10.8% .. 60.3%)", "21.0"),
                          ("2", "10", "50.0% (23.7% .. 76.3%)", "22.0"),
                          ("3", "10", "80.0% (49.0% .. 94.3%)", "23.0")])
        tips = [t for t in page.tips if "duels" in t and t[0].isdigit()]
        self.assertEqual(tips, ["1: 30.0% (10.8% .. 60.3%), 3 of 10 duels", "2: 50.0% (23.7% .. 76.3%), 5 of 10 duels",
                                "3: 80.0% (49.0% .. 94.3%), 8 of 10 duels"])
        self.assertEqual(len(page.points), 3)
        self.assertEqual(page.points, sorted(page.points))  # plotted left to right by value
        self.assertAlmostEqual(page.points[1] - page.points[0], page.points[2] - page.points[1], places=0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
