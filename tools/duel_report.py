#!/usr/bin/env python3
"""The balance report: turns reports of `ragdoll --duel` into one
self-contained HTML page with SVG plots drawn here (no other files, no
scripts): win rate per bot pairing with 95% confidence intervals, duel
lengths, causes of death, hits per kind and knock-outs, and a sweep over one
designer value with the win rate plotted against it.

  # reports already written by the game
  tools/duel_report.py html a.json b.json -o balance.html
  # run the pairings (and a sweep) with the game, then write the page
  tools/duel_report.py run --duels 1000 --jobs 6 --out /tmp/balance \\
      --pairing HardBot:EasyBot --pairing EasyBot:HardBot \\
      --sweep Arenas/HardBot:_maxDistanceToEnemyForAttack=0.6,0.8,1.0,1.2
  # the real levels, played by the autoplay bot from a fresh save, one run per seed
  tools/duel_report.py levels --runs 40 --levels 14 --jobs 6 --out /tmp/balance

A pairing "A:B" runs Arenas/A on the player's side against Arenas/B on the
enemy's. A sweep copies the content folder once per value, sets the field
in the named settings asset of the copy (the real data is left alone) and
runs the first pairing on it; the report the game wrote is tagged with
"sweep": {"asset", "field", "value"} so that `html` plots it. Reports of
`--autoplay --levels N` runs (their "duel" section lists the levels) give
the loss rate of the player's side per kind of level: tutorial, default,
bonus, boss.
"""
import argparse
import html
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COLOURS = ["#3b6fb6", "#d0603a", "#4c9a5b", "#8a5aa8", "#c49a2c", "#5a8f9c", "#a84a6a", "#6b6b6b"]
CAUSES = ["melee", "knife", "pellet", "deathZone", "unknown"]


# ------------------------------------------------------------------ statistics

def wilson(wins, n, z=1.96):
    """95% Wilson score interval of a share: (share, low, high)."""
    if n == 0:
        return 0.0, 0.0, 0.0
    p = wins / n
    d = 1 + z * z / n
    centre = (p + z * z / (2 * n)) / d
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / d
    return p, max(0.0, centre - half), min(1.0, centre + half)


def median_seconds(duels, limit):
    """The game's median over all duels: an undecided duel counts as longer than any decided one."""
    values = sorted(float(d.get("seconds", 0)) for d in duels if d.get("decided"))
    values += [limit * 2.0] * (len(duels) - len(values))
    if not values:
        return 0.0
    at = 0.5 * (len(values) - 1)
    lo = int(math.floor(at))
    hi = min(len(values) - 1, lo + 1)
    return values[lo] + (values[hi] - values[lo]) * (at - lo)


def bot_name(path):
    return (path or "own").rsplit("/", 1)[-1]


class Run:
    """One report of the game: a pairing (and sweep value) over a range of seeds."""

    def __init__(self, path, data):
        if not isinstance(data, dict) or "summary" not in data:
            raise ValueError(f"{path}: not a duel report (no \"summary\")")
        self.path = path
        self.player = bot_name(data.get("playerBot"))
        self.enemy = bot_name(data.get("enemyBot"))
        self.sweep = data.get("sweep")
        # A report may carry its own label ("before: ...") to stand apart from the same pairing's others.
        self.label = data.get("label")
        self.summary = data["summary"]
        self.duels = data.get("duels") or []
        self.timing = data.get("timing", {})
        self.first_seed = data.get("firstSeed", 0)
        losers = self.summary.get("losers", {})
        self.n = int(self.summary.get("duels", 0))
        self.player_wins = int(losers.get("Enemy", 0))
        self.enemy_wins = int(losers.get("Player", 0))
        self.undecided = self.n - self.player_wins - self.enemy_wins

    @property
    def pairing(self):
        return self.label or f"{self.player} vs {self.enemy}"

    def win_rate(self):
        return wilson(self.player_wins, self.n)


def median_text(run):
    median = run.summary.get("medianSeconds")
    return "?" if median is None else f"{float(median):.1f}"


class LevelRuns:
    """Autoplay reports: every ended level with its kind and result."""

    KINDS = ["Tutorial", "Default", "Bonus", "Boss"]

    def __init__(self):
        self.paths = []
        self.levels = []

    def add(self, path, data):
        self.paths.append(path)
        for level in data["duel"].get("levels", []):
            kind = "Tutorial" if level.get("tutorial") else level.get("type", "Default")
            self.levels.append((kind, level.get("name", "?"), level.get("result") == "lose", float(level.get("seconds", 0))))

    def by(self, key):
        rows = {}
        for kind, name, lost, seconds in self.levels:
            k = kind if key == "kind" else name
            played, losses, total = rows.get(k, (0, 0, 0.0))
            rows[k] = (played + 1, losses + lost, total + seconds)
        return rows


def is_level_report(data):
    return isinstance(data, dict) and isinstance(data.get("duel"), dict) and "levels" in data["duel"]


def merge(runs):
    """Reports of the same pairing and sweep value (seed ranges run apart, e.g.
    by Dask workers) become one."""
    groups = {}
    for r in runs:
        key = (r.pairing, json.dumps(r.sweep, sort_keys=True))
        groups.setdefault(key, []).append(r)
    merged = []
    for group in groups.values():
        group.sort(key=lambda r: r.first_seed)
        first = group[0]
        first.sources = [r.path for r in group]
        if len(group) > 1:
            first.timing = {"wallSeconds": sum(float(r.timing.get("wallSeconds", 0)) for r in group),
                            "jobs": "/".join(sorted({str(r.timing.get("jobs", 1)) for r in group}))}
            first.n = sum(r.n for r in group)
            first.player_wins = sum(r.player_wins for r in group)
            first.enemy_wins = sum(r.enemy_wins for r in group)
            first.undecided = sum(r.undecided for r in group)
            first.duels = [d for r in group for d in r.duels]
            for field in ("causes", "weaponsTaken"):
                total = {}
                for r in group:
                    for k, v in r.summary.get(field, {}).items():
                        total[k] = total.get(k, 0) + v
                first.summary[field] = total
            hits = {}
            for r in group:
                for k, v in r.summary.get("hits", {}).items():
                    hits[k] = hits.get(k, 0) + v
            first.summary["hits"] = hits
            first.summary["duels"] = first.n
            first.summary["losers"] = {"Enemy": first.player_wins, "Player": first.enemy_wins}
            if all(len(r.duels) == r.n for r in group):
                first.duels.sort(key=lambda d: d.get("seed", 0))
                first.summary["medianSeconds"] = median_seconds(first.duels, float(first.summary.get("decidedWithin", 60)))
            else:
                # Without every duel listed no median can be told; better none than one part's.
                first.summary.pop("medianSeconds", None)
        merged.append(first)
    return merged


# ------------------------------------------------------------------ SVG

def esc(text):
    return html.escape(str(text), quote=True)


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="12">{body}</svg>')


def axis_y(x0, y0, y1, lo, hi, ticks, fmt, width):
    out = []
    for i in range(ticks + 1):
        v = lo + (hi - lo) * i / ticks
        y = y0 - (y0 - y1) * i / ticks
        out.append(f'<line x1="{x0}" y1="{y:.1f}" x2="{x0 + width}" y2="{y:.1f}" stroke="#ddd"/>')
        out.append(f'<text x="{x0 - 6}" y="{y + 4:.1f}" text-anchor="end" fill="#444">{esc(fmt(v))}</text>')
    return "".join(out)


def bar_chart_with_ci(rows, title, target=None):
    """rows: (label, share, low, high). Shares 0..1 with whiskers."""
    width, left, top, bottom = 640, 60, 30, 70
    bar_w = max(20, min(70, (width - left - 20) // max(1, len(rows)) - 14))
    height = 300
    y0, y1 = height - bottom, top
    body = [f'<text x="{width / 2}" y="18" text-anchor="middle" font-weight="bold">{esc(title)}</text>',
            axis_y(left, y0, y1, 0, 1, 5, lambda v: f"{v:.0%}", width - left - 10)]
    if target is not None:
        y = y0 - (y0 - y1) * target
        body.append(f'<line x1="{left}" y1="{y:.1f}" x2="{width - 10}" y2="{y:.1f}" stroke="#c33" stroke-dasharray="5,4"/>'
                    f'<text x="{width - 12}" y="{y - 4:.1f}" text-anchor="end" fill="#c33">{target:.0%}</text>')
    step = (width - left - 20) / max(1, len(rows))
    for i, (label, share, low, high) in enumerate(rows):
        cx = left + 10 + step * (i + 0.5)
        y = y0 - (y0 - y1) * share
        body.append(f'<rect x="{cx - bar_w / 2:.1f}" y="{y:.1f}" width="{bar_w}" height="{y0 - y:.1f}" fill="{COLOURS[i % len(COLOURS)]}"/>')
        yl, yh = y0 - (y0 - y1) * low, y0 - (y0 - y1) * high
        body.append(f'<line x1="{cx:.1f}" y1="{yl:.1f}" x2="{cx:.1f}" y2="{yh:.1f}" stroke="#000"/>'
                    f'<line x1="{cx - 6:.1f}" y1="{yl:.1f}" x2="{cx + 6:.1f}" y2="{yl:.1f}" stroke="#000"/>'
                    f'<line x1="{cx - 6:.1f}" y1="{yh:.1f}" x2="{cx + 6:.1f}" y2="{yh:.1f}" stroke="#000"/>')
        body.append(f'<text x="{cx:.1f}" y="{yh - 6:.1f}" text-anchor="middle">{share:.0%}</text>')
        # "before: A vs B" on two lines, so that neighbours' labels do not run together.
        head, _, tail = label.rpartition(": ")
        lines = [head + ":", tail] if head else [label]
        for k, line in enumerate(lines):
            body.append(f'<text x="{cx:.1f}" y="{y0 + 16 + 14 * k}" text-anchor="middle">{esc(line)}</text>')
    return svg(width, height, "".join(body))


def histogram(series, title, bin_width, max_value):
    """series: (label, [values]); counts per bin as shares of each series' duels."""
    width, height, left, top, bottom = 640, 280, 60, 30, 60
    bins = max(1, int(math.ceil(max_value / bin_width)))
    shares, counts_of = [], []
    for _, values in series:
        counts = [0] * (bins + 1)
        for v in values:
            # A duel decided at the very limit still falls in the last bin of seconds.
            counts[min(bins - 1, int(v // bin_width)) if v is not None else bins] += 1
        total = max(1, len(values))
        counts_of.append(counts)
        shares.append([c / total for c in counts])
    peak = max([max(s) for s in shares] + [0.05])
    peak = math.ceil(peak * 10) / 10
    y0, y1 = height - bottom, top
    plot_w = width - left - 20
    group_w = plot_w / (bins + 1)
    bar_w = group_w / max(1, len(series)) * 0.9
    body = [f'<text x="{width / 2}" y="18" text-anchor="middle" font-weight="bold">{esc(title)}</text>',
            axis_y(left, y0, y1, 0, peak, 5, lambda v: f"{v:.0%}", plot_w)]
    for b in range(bins + 1):
        x = left + group_w * b
        label = f"{b * bin_width:g}" if b < bins else "undecided"
        body.append(f'<text x="{x + group_w / 2:.1f}" y="{y0 + 14}" text-anchor="middle" fill="#444" font-size="10">{esc(label)}</text>')
        span = f"{b * bin_width:g}-{(b + 1) * bin_width:g} s" if b < bins else "undecided"
        for s, share in enumerate(shares):
            h = (y0 - y1) * share[b] / peak
            body.append(f'<rect x="{x + s * bar_w:.1f}" y="{y0 - h:.1f}" width="{bar_w:.1f}" height="{h:.1f}" fill="{COLOURS[s % len(COLOURS)]}">'
                        f'<title>{esc(series[s][0])}, {span}: {counts_of[s][b]} of {len(series[s][1])} duels ({share[b]:.0%})</title></rect>')
    body.append(f'<text x="{left + plot_w / 2}" y="{y0 + 30}" text-anchor="middle">game seconds to the death</text>')
    body.append(legend([label for label, _ in series], left, height - 14))
    return svg(width, height, "".join(body))


def legend(labels, x, y):
    out, cx = [], x
    for i, label in enumerate(labels):
        out.append(f'<rect x="{cx}" y="{y - 10}" width="10" height="10" fill="{COLOURS[i % len(COLOURS)]}"/>'
                   f'<text x="{cx + 14}" y="{y}">{esc(label)}</text>')
        cx += 24 + 7 * len(label)
    return "".join(out)


def stacked_bars(rows, kinds, title, unit):
    """rows: (label, {kind: value}); one horizontal bar per row split by kind."""
    width, left, top = 700, 200, 30
    row_h = 26
    height = top + row_h * len(rows) + 44
    peak = max([sum(v.values()) for _, v in rows] + [1e-9])
    plot_w = width - left - 60
    body = [f'<text x="{width / 2}" y="18" text-anchor="middle" font-weight="bold">{esc(title)}</text>']
    for i, (label, values) in enumerate(rows):
        y = top + row_h * i
        body.append(f'<text x="{left - 6}" y="{y + 16}" text-anchor="end">{esc(label)}</text>')
        x = left
        for k, kind in enumerate(kinds):
            w = plot_w * values.get(kind, 0) / peak
            if w > 0:
                body.append(f'<rect x="{x:.1f}" y="{y + 3}" width="{w:.1f}" height="{row_h - 6}" fill="{COLOURS[k % len(COLOURS)]}">'
                            f'<title>{esc(kind)}: {values.get(kind, 0):.3g}</title></rect>')
            x += w
        body.append(f'<text x="{x + 4:.1f}" y="{y + 16}" fill="#444">{sum(values.values()):.3g} {esc(unit)}</text>')
    body.append(legend(kinds, left, height - 12))
    return svg(width, height, "".join(body))


def line_with_band(points, title, x_label, target=None, counts=None):
    """points: (x, share, low, high), sorted by x; counts: (wins, duels) per point, for the tooltips."""
    width, height, left, top, bottom = 640, 300, 60, 30, 60
    y0, y1 = height - bottom, top
    plot_w = width - left - 30
    xs = [p[0] for p in points]
    lo, hi = min(xs), max(xs)
    if hi == lo:
        lo, hi = lo - 1, hi + 1

    def px(x):
        return left + 10 + (plot_w - 20) * (x - lo) / (hi - lo)

    def py(v):
        return y0 - (y0 - y1) * v

    body = [f'<text x="{width / 2}" y="18" text-anchor="middle" font-weight="bold">{esc(title)}</text>',
            axis_y(left, y0, y1, 0, 1, 5, lambda v: f"{v:.0%}", plot_w)]
    if target is not None:
        body.append(f'<line x1="{left}" y1="{py(target):.1f}" x2="{left + plot_w}" y2="{py(target):.1f}" stroke="#c33" stroke-dasharray="5,4"/>')
    band = [f"{px(x):.1f},{py(h):.1f}" for x, _, _, h in points] + [f"{px(x):.1f},{py(l):.1f}" for x, _, l, _ in reversed(points)]
    body.append(f'<polygon points="{" ".join(band)}" fill="{COLOURS[0]}" fill-opacity="0.2"/>')
    body.append(f'<polyline points="{" ".join(f"{px(x):.1f},{py(s):.1f}" for x, s, _, _ in points)}" fill="none" stroke="{COLOURS[0]}" stroke-width="2"/>')
    for i, (x, s, low, high) in enumerate(points):
        tip = f"{x:g}: {s:.1%} ({low:.1%} .. {high:.1%})" + (f", {counts[i][0]} of {counts[i][1]} duels" if counts else "")
        body.append(f'<circle cx="{px(x):.1f}" cy="{py(s):.1f}" r="3.5" fill="{COLOURS[0]}"><title>{esc(tip)}</title></circle>'
                    f'<text x="{px(x):.1f}" y="{y0 + 16}" text-anchor="middle" fill="#444">{x:g}</text>'
                    f'<text x="{px(x):.1f}" y="{py(s) - 8:.1f}" text-anchor="middle">{s:.0%}</text>')
    body.append(f'<text x="{left + plot_w / 2}" y="{y0 + 34}" text-anchor="middle">{esc(x_label)}</text>')
    return svg(width, height, "".join(body))


# ------------------------------------------------------------------ page

def table(headers, rows):
    head = "".join(f"<th>{esc(h)}</th>" for h in headers)
    body = "".join("<tr>" + "".join(f"<td>{esc(c)}</td>" for c in row) + "</tr>" for row in rows)
    return f"<table><tr>{head}</tr>{body}</table>"


def levels_section(level_runs):
    parts = ["<h2>Real levels, the autoplay bot on the player's side</h2>",
             f"<p>{len(level_runs.paths)} runs from a fresh save, {len(level_runs.levels)} ended levels. "
             "A lost level is played again, so a hard level counts more often.</p>"]
    kinds = level_runs.by("kind")
    rows, bars = [], []
    for kind in LevelRuns.KINDS + sorted(set(kinds) - set(LevelRuns.KINDS)):
        if kind not in kinds:
            continue
        played, losses, seconds = kinds[kind]
        share, low, high = wilson(losses, played)
        rows.append([kind, played, losses, f"{share:.1%} ({low:.1%} .. {high:.1%})", f"{seconds / played:.1f}"])
        bars.append((kind, share, low, high))
    parts.append(table(["kind of level", "played", "lost", "loss rate (95% interval)", "mean seconds"], rows))
    parts.append(bar_chart_with_ci(bars, "Loss rate of the player's side per kind of level"))
    names = level_runs.by("name")
    parts.append(table(["level", "played", "lost", "loss rate", "mean seconds"],
                       [[n, p, l, f"{l / p:.1%}", f"{t / p:.1f}"] for n, (p, l, t) in sorted(names.items())]))
    return "".join(parts)


def page(runs, title, level_runs=None):
    plain = [r for r in runs if not r.sweep]
    swept = [r for r in runs if r.sweep]
    parts = [f"<h1>{esc(title)}</h1>",
             "<p>Win rate is the share of duels the player's side won (its opponent died first); "
             "the whiskers and bands are 95% Wilson intervals. Seeds and figures repeat exactly for the same build and data.</p>"]
    if plain:
        rows = []
        for r in plain:
            share, low, high = r.win_rate()
            rows.append([r.pairing, r.n, r.player_wins, r.enemy_wins, r.undecided,
                         f"{share:.1%} ({low:.1%} .. {high:.1%})", median_text(r),
                         f"{r.summary.get('hits', {}).get('knockOuts', 0) / max(1, r.n):.2f}"])
        parts.append("<h2>Pairings</h2>")
        parts.append(table(["player's side vs enemy's side", "duels", "player's side won", "enemy's side won", "undecided",
                            "win rate (95% interval)", "median seconds", "knock-outs per duel"], rows))
        parts.append(bar_chart_with_ci([(r.pairing,) + r.win_rate() for r in plain], "Win rate of the player's side", 0.65))
        series = []
        for r in plain:
            if r.duels:
                series.append((r.pairing, [d["seconds"] if d.get("decided") else None for d in r.duels]))
        if series:
            limit = max(float(r.summary.get("decidedWithin", 60)) for r in plain)
            parts.append(histogram(series, "Duel lengths (share of each pairing's duels)", 5, limit))
        cause_rows = []
        for r in plain:
            split = {}
            for d in r.duels:
                if d.get("decided"):
                    key = f"{d.get('cause', 'unknown')}"
                    split[key] = split.get(key, 0) + 1
            if not split:
                split = dict(r.summary.get("causes", {}))
            cause_rows.append((r.pairing, {k: v / max(1, r.n) for k, v in split.items()}))
        parts.append(stacked_bars(cause_rows, CAUSES, "Causes of death (share of duels)", ""))
        loser_rows = []
        for r in plain:
            split = {}
            for d in r.duels:
                if d.get("decided"):
                    side = r.player if d.get("loser") == "Player" else r.enemy
                    key = f"{d.get('loser')} ({side}) by {d.get('cause', 'unknown')}"
                    split[key] = split.get(key, 0) + 1
            if split:
                loser_rows.append([r.pairing] + [f"{k}: {v}" for k, v in sorted(split.items(), key=lambda kv: -kv[1])])
        if loser_rows:
            parts.append("<h3>Who died of what</h3>")
            width = max(len(row) for row in loser_rows)
            parts.append(table(["pairing"] + [""] * (width - 1), [row + [""] * (width - len(row)) for row in loser_rows]))
        hit_rows = [(r.pairing, {k: r.summary.get("hits", {}).get(k, 0) / max(1, r.n) for k in ("melee", "knife", "pellet")})
                    for r in plain]
        parts.append(stacked_bars(hit_rows, ["melee", "knife", "pellet"], "Hits per duel, by kind", "hits"))
        ko_rows = [(r.pairing, {"knock-outs": r.summary.get("hits", {}).get("knockOuts", 0) / max(1, r.n)}) for r in plain]
        parts.append(stacked_bars(ko_rows, ["knock-outs"], "Knock-outs per duel (hits at or above MinForce)", ""))
        weapon_rows = [[r.pairing] + [f"{k}: {v}" for k, v in sorted(r.summary.get("weaponsTaken", {}).items())] for r in plain]
        width = max(len(row) for row in weapon_rows)
        parts.append("<h3>Weapons picked up</h3>")
        parts.append(table(["pairing"] + [""] * (width - 1), [row + [""] * (width - len(row)) for row in weapon_rows]))
    if swept:
        by_field = {}
        for r in swept:
            by_field.setdefault((r.sweep.get("asset"), r.sweep.get("field"), r.pairing), []).append(r)
        for (asset, field, pairing), group in by_field.items():
            group.sort(key=lambda r: float(r.sweep.get("value")))
            points = [(float(r.sweep.get("value")),) + r.win_rate() for r in group]
            parts.append(f"<h2>Sweep: {esc(asset)} {esc(field)} ({esc(pairing)})</h2>")
            parts.append(line_with_band(points, f"Win rate of the player's side against {field}", f"{asset} {field}", 0.65,
                                        [(r.player_wins, r.n) for r in group]))
            parts.append(table([field, "duels", "win rate (95% interval)", "median seconds", "knock-outs per duel"],
                               [[f"{p[0]:g}", r.n, f"{p[1]:.1%} ({p[2]:.1%} .. {p[3]:.1%})",
                                 median_text(r),
                                 f"{r.summary.get('hits', {}).get('knockOuts', 0) / max(1, r.n):.2f}"] for p, r in zip(points, group)]))
    if level_runs and level_runs.levels:
        parts.append(levels_section(level_runs))
    def files(r):
        names = [os.path.basename(p) for p in getattr(r, "sources", [r.path])]
        return names[0] if len(names) == 1 else f"{len(names)} reports: {names[0]} ... {names[-1]}"

    def wall(r):
        text = f"{float(r.timing.get('wallSeconds', 0)):.1f}"
        return text if len(getattr(r, "sources", [r.path])) == 1 else text + " (summed)"

    sources = [[files(r), r.pairing, json.dumps(r.sweep) if r.sweep else "", r.n, wall(r), r.timing.get("jobs", 1)] for r in runs]
    parts.append("<h2>Reports</h2>")
    parts.append(table(["file", "pairing", "sweep", "duels", "wall seconds", "jobs"], sources))
    style = ("body{font-family:sans-serif;max-width:900px;margin:2em auto;color:#222}"
             "table{border-collapse:collapse;margin:1em 0}td,th{border:1px solid #ccc;padding:3px 8px;text-align:left}"
             "th{background:#f2f2f2}svg{display:block;margin:1.5em 0}")
    return (f"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{esc(title)}</title><style>{style}</style></head>"
            f"<body>{''.join(parts)}</body></html>\n")


def load(paths):
    """The duel reports (merged by pairing and sweep value) and the autoplay runs."""
    runs, level_runs = [], LevelRuns()
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
            if is_level_report(data):
                level_runs.add(path, data)
            else:
                runs.append(Run(path, data))
        except (OSError, ValueError) as e:
            raise SystemExit(f"duel_report: {path}: {e}")
    return merge(runs), level_runs


def write_page(loaded, out, title):
    runs, level_runs = loaded
    with open(out, "w", encoding="utf-8") as f:
        f.write(page(runs, title, level_runs))
    print(f"duel_report: wrote {out}")


# ------------------------------------------------------------------ running the game

def game_command(args, report, player, enemy, content_dir=None, seed=None, duels=None):
    cmd = [args.game, "--duel", "--duels", str(duels or args.duels), "--seed", str(seed if seed is not None else args.seed),
           "--jobs", str(args.jobs), "--player-bot", f"Arenas/{player}", "--enemy-bot", f"Arenas/{enemy}",
           "--report", report]
    if content_dir:
        cmd += ["--content-dir", content_dir]
    return cmd


def run_game(cmd):
    print("duel_report: " + " ".join(cmd), file=sys.stderr, flush=True)
    result = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        tail = "\n".join(result.stderr.strip().splitlines()[-5:])
        raise SystemExit(f"duel_report: the game failed ({result.returncode}): {' '.join(cmd)}\n{tail}")


def parse_sweep(text):
    """"Arenas/HardBot:_field=1,2,3" -> (asset, field, [values])."""
    try:
        target, values = text.split("=", 1)
        asset, field = target.rsplit(":", 1)
        numbers = [float(v) for v in values.split(",") if v.strip()]
    except ValueError:
        raise SystemExit(f"duel_report: --sweep wants ASSET:FIELD=V1,V2,... (got {text!r})")
    if not asset or not field.startswith("_") or not numbers:
        raise SystemExit(f"duel_report: --sweep wants ASSET:FIELD=V1,V2,... with a _field (got {text!r})")
    return asset, field, numbers


def content_copy_with(content, asset, field, value, into):
    """A copy of the content folder whose asset has field = value."""
    shutil.copytree(content, into)
    path = os.path.join(into, "Resources", *asset.split("/")) + ".json"
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        raise SystemExit(f"duel_report: can't read the swept asset {path}: {e}")
    fields = data.get("fields") if isinstance(data, dict) else None
    if not isinstance(fields, dict) or field not in fields:
        raise SystemExit(f"duel_report: {asset} has no field {field}")
    fields[field] = int(value) if isinstance(fields[field], int) and float(value).is_integer() else value
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)


def tag(report, sweep):
    with open(report, encoding="utf-8") as f:
        data = json.load(f)
    data["sweep"] = sweep
    with open(report, "w", encoding="utf-8") as f:
        json.dump(data, f)


def sweep_reports(args, out_dir, pairing, sweep, run_one):
    """Runs the sweep through run_one(cmd, report) and returns the reports' paths."""
    asset, field, values = sweep
    player, enemy = pairing
    reports = []
    with tempfile.TemporaryDirectory(prefix="duel-sweep-") as tmp:
        jobs = []
        for i, value in enumerate(values):
            content = os.path.join(tmp, f"content-{i}")
            content_copy_with(args.content_dir, asset, field, value, content)
            report = os.path.join(out_dir, f"sweep-{field}-{value:g}.json")
            jobs.append((report, content, {"asset": asset, "field": field, "value": value}))
        run_one([(game_command(args, report, player, enemy, content), report, s) for report, content, s in jobs])
        for report, _, s in jobs:
            tag(report, s)
            reports.append(report)
    return reports


def command_run(args):
    os.makedirs(args.out, exist_ok=True)
    pairings = [tuple(p.split(":", 1)) for p in (args.pairing or ["HardBot:EasyBot"])]
    for p in pairings:
        if len(p) != 2 or not all(p):
            raise SystemExit(f"duel_report: --pairing wants PLAYERBOT:ENEMYBOT (got {':'.join(p)!r})")
    reports = []
    for player, enemy in pairings:
        report = os.path.join(args.out, f"{player}-{enemy}.json")
        run_game(game_command(args, report, player, enemy, args.content_dir if args.content_dir != default_content() else None))
        reports.append(report)

    def one_by_one(jobs):
        for cmd, _, _ in jobs:
            run_game(cmd)

    for sweep in args.sweep or []:
        reports += sweep_reports(args, args.out, pairings[0], parse_sweep(sweep), one_by_one)
    write_page(load(reports), os.path.join(args.out, "balance.html"), args.title)


def command_levels(args):
    """Autoplay runs of the real levels, one per seed, several at a time."""
    import concurrent.futures
    os.makedirs(args.out, exist_ok=True)
    reports = []
    with tempfile.TemporaryDirectory(prefix="duel-levels-") as tmp:
        def one(seed):
            report = os.path.join(args.out, f"levels-{seed}.json")
            cmd = [args.game, "--headless", "--autoplay", "--levels", str(args.levels), "--frames", str(args.levels * 6000),
                   "--seed", str(seed), "--data-dir", os.path.join(tmp, str(seed)), "--report", report]
            if args.content_dir != default_content():
                cmd += ["--content-dir", args.content_dir]
            run_game(cmd)
            return report

        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            reports = list(pool.map(one, range(args.seed, args.seed + args.runs)))
    existing = [os.path.join(args.out, f) for f in sorted(os.listdir(args.out))
                if f.endswith(".json") and not f.startswith("levels-")]
    write_page(load(existing + reports), os.path.join(args.out, "balance.html"), args.title)


def default_content():
    return os.path.join(ROOT, "data")


def add_run_options(p):
    p.add_argument("--game", default=os.path.join(ROOT, "build", "app", "ragdoll"), help="the game binary")
    p.add_argument("--content-dir", default=default_content(), help="designer data folder")
    p.add_argument("--duels", type=int, default=200, help="duels per pairing and per sweep value")
    p.add_argument("--seed", type=int, default=1, help="first seed")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="worker processes per game run")
    p.add_argument("--pairing", action="append", help="PLAYERBOT:ENEMYBOT of Arenas/ (repeatable; default HardBot:EasyBot)")
    p.add_argument("--sweep", action="append", help="ASSET:FIELD=V1,V2,... run with the first pairing")
    p.add_argument("--out", required=True, help="folder for the reports and balance.html")
    p.add_argument("--title", default="Balance report")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="command", required=True)
    h = sub.add_parser("html", help="write the page from reports")
    h.add_argument("reports", nargs="+")
    h.add_argument("-o", "--output", required=True)
    h.add_argument("--title", default="Balance report")
    r = sub.add_parser("run", help="run the game's duels, then write the page")
    add_run_options(r)
    lv = sub.add_parser("levels", help="play the real levels with the autoplay bot, then write the page")
    lv.add_argument("--game", default=os.path.join(ROOT, "build", "app", "ragdoll"), help="the game binary")
    lv.add_argument("--content-dir", default=default_content(), help="designer data folder")
    lv.add_argument("--runs", type=int, default=20, help="runs, seeds --seed ... (each from a fresh save)")
    lv.add_argument("--levels", type=int, default=14, help="levels per run")
    lv.add_argument("--seed", type=int, default=1)
    lv.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="runs at a time")
    lv.add_argument("--out", required=True, help="folder for the reports and balance.html (its duel reports join the page)")
    lv.add_argument("--title", default="Balance report")
    args = ap.parse_args(argv)
    if args.command == "html":
        write_page(load(args.reports), args.output, args.title)
    elif args.command == "levels":
        command_levels(args)
    else:
        command_run(args)


if __name__ == "__main__":
    main()
