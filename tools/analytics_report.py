#!/usr/bin/env python3
"""Summarises the analytics events the game wrote (analytics/events.jsonl in
the save folder): win rate and mean play time per level, and the advert
funnel per advert type and per placement.

  tools/analytics_report.py                                # the default save folder
  tools/analytics_report.py --data-dir /tmp/ragdoll-save   # a game run with --data-dir
  tools/analytics_report.py path/to/events.jsonl --run 3f9c0e1a7b2d4c58 --json

The game rotates the file at a few MB (analytics/events.1.jsonl holds the
one before); with --data-dir both are read, the older first.

Lines that are not events (a line cut short when the game was killed) are
skipped with a warning naming the file and line.
"""
import argparse
import json
import os
import sys
from collections import OrderedDict

GAME_FOLDER = "RagdollDuel"
EVENTS_FILE = os.path.join("analytics", "events.jsonl")
PREVIOUS_EVENTS_FILE = os.path.join("analytics", "events.1.jsonl")


def default_data_dir():
    # The game's rule: $XDG_DATA_HOME/<game> when absolute, else ~/.local/share/<game>.
    xdg = os.environ.get("XDG_DATA_HOME", "")
    if xdg and os.path.isabs(xdg):
        return os.path.join(xdg, GAME_FOLDER)
    home = os.environ.get("HOME", "")
    if home:
        return os.path.join(home, ".local", "share", GAME_FOLDER)
    return GAME_FOLDER


def read_events(path, run=None):
    events, skipped = [], 0
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            try:
                event = json.loads(line)
                if not isinstance(event, dict) or not isinstance(event.get("event"), str):
                    raise ValueError("no event name")
                if not isinstance(event.get("params", {}), dict):
                    raise ValueError("params is not an object")
            except ValueError as e:
                print(f"{path}:{number}: skipped: {e}", file=sys.stderr)
                skipped += 1
                continue
            if run is None or event.get("run") == run:
                events.append(event)
    return events, skipped


def ratio(part, whole):
    return part / whole if whole else None


def summarise_levels(events):
    levels = OrderedDict()
    for event in events:
        name = event["event"]
        if name not in ("level_start", "level_finish"):
            continue
        p = event.get("params", {})
        key = (p.get("level_number"), p.get("level_name"))
        row = levels.setdefault(key, {"level_number": key[0], "level_name": key[1], "started": 0, "finished": 0,
                                      "won": 0, "lost": 0, "_times": []})
        if name == "level_start":
            row["started"] += 1
            continue
        row["finished"] += 1
        if p.get("result") == "win":
            row["won"] += 1
        elif p.get("result") == "lose":
            row["lost"] += 1
        if isinstance(p.get("time"), (int, float)) and not isinstance(p.get("time"), bool):
            row["_times"].append(float(p["time"]))
    rows = []
    for row in levels.values():
        times = row.pop("_times")
        row["win_rate"] = ratio(row["won"], row["won"] + row["lost"])
        row["mean_time"] = sum(times) / len(times) if times else None
        rows.append(row)

    def order(row):
        number = row["level_number"]
        return (not isinstance(number, int), number if isinstance(number, int) else 0, str(row["level_name"]))

    return sorted(rows, key=order)


FUNNEL = ("requested", "available", "not_available", "started", "watched", "canceled")


def empty_funnel():
    return OrderedDict((step, 0) for step in FUNNEL)


def summarise_ads(events):
    by_type, by_placement = OrderedDict(), OrderedDict()
    for event in events:
        name = event["event"]
        if name not in ("video_ads_available", "video_ads_started", "video_ads_watch"):
            continue
        p = event.get("params", {})
        ad_type, placement, result = str(p.get("ad_type")), str(p.get("placement")), p.get("result")
        steps = []
        if name == "video_ads_available":
            steps = ["requested", "available" if result == "success" else "not_available"]
        elif name == "video_ads_started":
            steps = ["started"]
        else:
            steps = ["watched" if result == "watched" else "canceled"]
        for funnel in (by_type.setdefault(ad_type, empty_funnel()),
                       by_placement.setdefault((ad_type, placement), empty_funnel())):
            for step in steps:
                funnel[step] += 1
    for funnel in list(by_type.values()) + list(by_placement.values()):
        funnel["fill_rate"] = ratio(funnel["available"], funnel["requested"])
        funnel["completion_rate"] = ratio(funnel["watched"], funnel["watched"] + funnel["canceled"])
    placements = [OrderedDict([("ad_type", t), ("placement", pl)] + list(f.items()))
                  for (t, pl), f in sorted(by_placement.items())]
    return OrderedDict(sorted(by_type.items())), placements


def percent(value):
    return "-" if value is None else f"{100 * value:.0f}%"


def seconds(value):
    return "-" if value is None else f"{value:.1f} s"


def print_text(report):
    print(f"{report['file']}: {report['events']} events in {report['runs']} run(s)"
          + (f", {report['skipped_lines']} line(s) skipped" if report["skipped_lines"] else ""))
    print()
    print("Levels")
    print(f"  {'number':>6}  {'name':<20} {'started':>7} {'won':>5} {'lost':>5} {'win rate':>8} {'mean time':>10}")
    for row in report["levels"]:
        print(f"  {str(row['level_number']):>6}  {str(row['level_name']):<20} {row['started']:>7} {row['won']:>5} "
              f"{row['lost']:>5} {percent(row['win_rate']):>8} {seconds(row['mean_time']):>10}")
    if not report["levels"]:
        print("  (no level events)")
    print()
    print("Advert funnel (requested > available > started > watched)")
    header = f"  {'ad type':<14}{'placement':<22}" + "".join(f"{s:>14}" for s in FUNNEL) + f"{'fill':>7}{'complete':>9}"
    print(header)

    def line(ad_type, placement, f):
        return (f"  {ad_type:<14}{placement:<22}" + "".join(f"{f[s]:>14}" for s in FUNNEL)
                + f"{percent(f['fill_rate']):>7}{percent(f['completion_rate']):>9}")

    for ad_type, funnel in report["ads"].items():
        print(line(ad_type, "(all)", funnel))
        for row in report["ads_by_placement"]:
            if row["ad_type"] == ad_type:
                print(line("", row["placement"], row))
    if not report["ads"]:
        print("  (no advert events)")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("file", nargs="?", help="the events file (default: <data dir>/analytics/events.jsonl)")
    parser.add_argument("--data-dir", help="the game's save folder (default: the game's default one)")
    parser.add_argument("--run", help="only the events of this run id")
    parser.add_argument("--json", action="store_true", help="print the report as JSON")
    args = parser.parse_args()

    if args.file:
        paths = [args.file]
    else:
        folder = args.data_dir or default_data_dir()
        paths = [os.path.join(folder, PREVIOUS_EVENTS_FILE), os.path.join(folder, EVENTS_FILE)]
        paths = [p for p in paths if os.path.exists(p)] or paths[-1:]
    path = paths[-1]
    if not os.path.exists(path):
        sys.exit(f"{path}: no such events file")
    events, skipped = [], 0
    for p in paths:
        more, dropped = read_events(p, args.run)
        events += more
        skipped += dropped
    ads, placements = summarise_ads(events)
    report = OrderedDict([
        ("file", path),
        ("events", len(events)),
        ("runs", len({e.get("run") for e in events})),
        ("skipped_lines", skipped),
        ("levels", summarise_levels(events)),
        ("ads", ads),
        ("ads_by_placement", placements),
    ])
    if args.json:
        json.dump(report, sys.stdout, indent=2)
        print()
    else:
        print_text(report)


if __name__ == "__main__":
    main()
