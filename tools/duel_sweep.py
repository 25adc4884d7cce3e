#!/usr/bin/python3
"""Duel sweeps that outgrow one machine, on a Dask cluster (Debian's
python3-distributed): every value of one designer field and every range of
seeds is one task, each task runs the game binary headless on one core
(`--duel --jobs 1` on its own copy of the content folder with the value set),
and the reports coming back are merged into the balance page of
tools/duel_report.py, the win rate plotted against the value.

  # on this machine's cores (a local cluster of worker processes)
  tools/duel_sweep.py --local-workers 6 --duels 1000 --chunk 50 --out /tmp/sweep \\
      --sweep Arenas/HardBot:_edgeLookAhead=1,2,3,4
  # on several machines: start `dask-scheduler` on one and `dask-worker
  # tcp://HOST:8786 --nthreads 1 --nworkers N` on each, with the game built
  # and the content folder at the same paths on every machine
  tools/duel_sweep.py --scheduler tcp://HOST:8786 --duels 100000 --chunk 200 --out /tmp/sweep \\
      --sweep Arenas/HardBot:_maxDistanceToEnemyForAttack=0.6,0.7,0.8,0.9,1.0

Without --sweep the pairings themselves are run (seed ranges spread over the
cluster). The seeds of a value are --seed ... --seed + duels - 1, the same for
every value, and a task's report equals that part of a one-process run, so the
page's figures do not depend on the cluster or the chunk size. Each task's
report is kept in OUT/parts/, the page is OUT/balance.html.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import duel_report  # noqa: E402


def run_part(game, content_dir, player, enemy, seed, duels, sweep=None):
    """One task, on a worker: `duels` duels from `seed` on one core; the game's report, tagged with the sweep."""
    with tempfile.TemporaryDirectory(prefix="duel-sweep-task-") as tmp:
        content = content_dir
        if sweep:
            content = os.path.join(tmp, "content")
            duel_report.content_copy_with(content_dir, sweep["asset"], sweep["field"], sweep["value"], content)
        report = os.path.join(tmp, "report.json")
        cmd = [game, "--duel", "--duels", str(duels), "--seed", str(seed), "--jobs", "1",
               "--player-bot", f"Arenas/{player}", "--enemy-bot", f"Arenas/{enemy}",
               "--content-dir", content, "--report", report]
        result = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            tail = "\n".join(result.stderr.strip().splitlines()[-5:])
            raise RuntimeError(f"the game failed ({result.returncode}): {' '.join(cmd)}\n{tail}")
        with open(report, encoding="utf-8") as f:
            data = json.load(f)
    if sweep:
        data["sweep"] = sweep
    return data


def tasks(args):
    """(name, keyword arguments of run_part) for every pairing or sweep value and range of seeds."""
    pairings = [tuple(p.split(":", 1)) for p in (args.pairing or ["HardBot:EasyBot"])]
    for p in pairings:
        if len(p) != 2 or not all(p):
            raise SystemExit(f"duel_sweep: --pairing wants PLAYERBOT:ENEMYBOT (got {':'.join(p)!r})")
    groups = []
    if args.sweep:
        asset, field, values = duel_report.parse_sweep(args.sweep)
        player, enemy = pairings[0]
        for value in values:
            groups.append((f"{player}-{enemy}-{field}-{value:g}", player, enemy, {"asset": asset, "field": field, "value": value}))
    else:
        groups = [(f"{player}-{enemy}", player, enemy, None) for player, enemy in pairings]
    out = []
    for name, player, enemy, sweep in groups:
        for first in range(args.seed, args.seed + args.duels, args.chunk):
            count = min(args.chunk, args.seed + args.duels - first)
            out.append((f"{name}-seeds-{first}-{first + count - 1}",
                        dict(game=args.game, content_dir=args.content_dir, player=player, enemy=enemy,
                             seed=first, duels=count, sweep=sweep)))
    return out


def cluster_client(args):
    try:
        from distributed import Client, LocalCluster
    except ImportError:
        raise SystemExit("duel_sweep: needs Dask's distributed (Debian: apt-get install python3-distributed; "
                         f"run with /usr/bin/python3, this is {sys.executable})")
    if args.scheduler:
        client = Client(args.scheduler)
        # Workers elsewhere have only the game; the tasks need the report's helpers too
        # (a worker plugin: workers that join later get the file as well).
        client.upload_file(duel_report.__file__)
        return client, None
    # One thread per worker process: each task keeps one core busy with the game.
    cluster = LocalCluster(n_workers=args.local_workers, threads_per_worker=1, processes=True,
                           dashboard_address=None, local_directory=tempfile.gettempdir())
    return Client(cluster), cluster


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    where = ap.add_mutually_exclusive_group()
    where.add_argument("--scheduler", help="address of a running Dask scheduler (tcp://HOST:8786)")
    where.add_argument("--local-workers", type=int, default=os.cpu_count() or 1,
                       help="worker processes of a local cluster (default: one per core)")
    ap.add_argument("--game", default=os.path.join(duel_report.ROOT, "build", "app", "ragdoll"), help="the game binary")
    ap.add_argument("--content-dir", default=duel_report.default_content(), help="designer data folder")
    ap.add_argument("--duels", type=int, default=1000, help="duels per pairing or sweep value")
    ap.add_argument("--chunk", type=int, default=50, help="duels per task")
    ap.add_argument("--seed", type=int, default=1, help="first seed")
    ap.add_argument("--pairing", action="append", help="PLAYERBOT:ENEMYBOT of Arenas/ (repeatable; default HardBot:EasyBot; "
                                                       "a sweep runs the first)")
    ap.add_argument("--sweep", help="ASSET:FIELD=V1,V2,... e.g. Arenas/HardBot:_edgeLookAhead=1,2,3")
    ap.add_argument("--out", required=True, help="folder for the parts' reports and balance.html")
    ap.add_argument("--title", default="Balance report")
    args = ap.parse_args(argv)
    if args.duels < 1 or args.chunk < 1 or args.local_workers < 1:
        raise SystemExit("duel_sweep: --duels, --chunk and --local-workers must be at least 1")
    args.game = os.path.abspath(args.game)
    args.content_dir = os.path.abspath(args.content_dir)
    if not os.access(args.game, os.X_OK):
        raise SystemExit(f"duel_sweep: no game binary at {args.game} (build it, or give --game)")
    work = tasks(args)
    parts = os.path.join(args.out, "parts")
    if os.path.isdir(parts):
        shutil.rmtree(parts)  # parts of an earlier sweep would join this page
    os.makedirs(parts)

    from distributed import as_completed
    client, cluster = cluster_client(args)
    try:
        print(f"duel_sweep: {len(work)} tasks on {len(client.scheduler_info().get('workers', {}))} workers", file=sys.stderr, flush=True)
        futures = {client.submit(run_part, pure=False, **kwargs): name for name, kwargs in work}
        paths = []
        for done, future in enumerate(as_completed(futures), 1):
            name = futures[future]
            try:
                data = future.result()
            except Exception as e:  # a task's error names its command
                raise SystemExit(f"duel_sweep: task {name}: {e}")
            path = os.path.join(parts, name + ".json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(data, f)
            paths.append(path)
            print(f"duel_sweep: {done} of {len(work)} tasks done ({name})", file=sys.stderr, flush=True)
    finally:
        client.close()
        if cluster:
            cluster.close()
    paths.sort()  # the page's merge puts the duels of each value back in seed order
    duel_report.write_page(duel_report.load(paths), os.path.join(args.out, "balance.html"), args.title)


if __name__ == "__main__":
    main()
