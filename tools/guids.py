#!/usr/bin/env python3
"""Gives every linkable asset of data/Resources a stable 32-hex-digit guid and
writes the guid map the game reads at run time.

The guids live in data/guids.json ({"<project path>": "<guid>"}), so a guid
survives as long as that entry does: when you move an asset, move its key.
Assets without an entry get the md5 of their path, which is stable too.

  tools/guids.py --data data --out build/StreamingAssets/guids   # write the map
  tools/guids.py --data data --assign                           # store guids of new assets
  tools/guids.py --data data --check                            # fail on entries of assets that are gone
"""
import argparse
import hashlib
import json
import os
import re
import sys

GUID = re.compile(r"^[0-9a-f]{32}$")


def linkable_assets(data_dir):
    root = os.path.join(data_dir, "Resources")
    found = []
    for folder, _, files in os.walk(root):
        for name in files:
            if name.endswith(".json"):
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, os.path.dirname(os.path.abspath(data_dir)))
                found.append(rel.replace(os.sep, "/"))
    return sorted(found)


def load_store(path):
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        store = json.load(f)
    bad = [k for k, v in store.items() if not isinstance(v, str) or not GUID.match(v)]
    if bad:
        sys.exit(f"{path}: not a 32-hex-digit guid for {', '.join(bad)}")
    seen = {}
    for key, guid in store.items():
        if guid in seen:
            sys.exit(f"{path}: guid {guid} used by both {seen[guid]} and {key}")
        seen[guid] = key
    return store


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", required=True, help="the data folder")
    parser.add_argument("--out", help="where to write the guid map")
    parser.add_argument("--assign", action="store_true", help="store guids for assets that have none")
    parser.add_argument("--check", action="store_true", help="fail when the store names assets that are gone")
    args = parser.parse_args()

    store_path = os.path.join(args.data, "guids.json")
    store = load_store(store_path)
    assets = linkable_assets(args.data)
    missing = [a for a in assets if a not in store]
    if args.check:
        stale = sorted(k for k in store if k not in assets)
        if stale:
            sys.exit("guids stored for assets that are gone (moved? move the key):\n  " + "\n  ".join(stale))
        if missing:
            print("assets using their path's guid (store them with --assign):\n  " + "\n  ".join(missing))
    guids = {a: store.get(a) or hashlib.md5(a.encode("utf-8")).hexdigest() for a in assets}
    if args.assign:
        kept = {k: v for k, v in store.items() if k in guids}
        kept.update(guids)
        with open(store_path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(dict(sorted(kept.items())), f, indent=2, ensure_ascii=False)
            f.write("\n")
        os.replace(store_path + ".tmp", store_path)
    if args.out:
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        with open(args.out + ".tmp", "w", encoding="utf-8", newline="\n") as f:
            for path, guid in guids.items():
                f.write(guid + path + "\n")
        os.replace(args.out + ".tmp", args.out)


if __name__ == "__main__":
    main()
