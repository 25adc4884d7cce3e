#!/usr/bin/env python3
"""Takes the README's skin pictures in the game's window (Xvfb works), with
the real X pointer (xdotool) and the game's own F12 screenshots:

  docs/shop.png            the shop, a skin just bought and worn by the fighter beside it
  docs/skins-duel.png      three duels, the player in three skins against three locations' enemies
  docs/progress-skin.png   the win screen's progress-skin bar
  docs/fatality-skin.png   the finishing move of a boss, the player in a bought skin

Each shot starts from a save made here (coins, owned and worn skins, the
level reached), so it is the same every time:
    Xvfb :99 -screen 0 1280x720x24 &
    tools/skin_shots.py --display :99
"""
import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "build", "app", "ragdoll")
CURRENCIES = "\u0421urrenciesData.sav"


def save_file(path, values):
    tagged = {}
    for k, v in values.items():
        kind = "bool" if isinstance(v, bool) else "int" if isinstance(v, int) else "string" if isinstance(v, str) else \
            "strings" if isinstance(v, list) else "json"
        tagged[k] = {"type": kind, "value": v}
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"format": "ragdoll-save", "version": 1, "values": tagged}, f, ensure_ascii=False)


def prepare(dir_, coins, owned, used, level=None, progress=None):
    os.makedirs(dir_, exist_ok=True)
    cur = {"CURRENCY_MAIN": coins, "example_purchased_skins_key": owned, "example_used_skins_key": used}
    if progress:
        cur["example_last_progress_skin_key"] = progress[0]
        cur["example_skins_progress_key"] = {progress[0]: [{"Type": 6, "Value": progress[1]}]}
    save_file(os.path.join(dir_, CURRENCIES), cur)
    if level:
        completed, location, index = level
        save_file(os.path.join(dir_, "SaveFile.sav"), {"completed_levels_count": completed, "started_levels_count": completed,
                                                       "current_location_index": location,
                                                       "current_location_level_index": index})


class Game:
    def __init__(self, display, data_dir, extra=(), seed=7):
        self.env = dict(os.environ, DISPLAY=display)
        self.data_dir = data_dir
        self.proc = subprocess.Popen([GAME, "--data-dir", data_dir, "--seed", str(seed), *extra], env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(5)

    def click(self, x, y, wait=1.0):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env, check=True)
        time.sleep(wait)

    def shot(self):
        folder = os.path.join(self.data_dir, "Screenshots")
        before = set(os.listdir(folder)) if os.path.isdir(folder) else set()
        subprocess.run(["xdotool", "key", "F12"], env=self.env, check=True)
        for _ in range(40):
            time.sleep(0.1)
            now = set(os.listdir(folder)) if os.path.isdir(folder) else set()
            if now - before:
                time.sleep(0.3)
                return os.path.join(folder, sorted(now - before)[0])
        sys.exit("no screenshot appeared")

    def close(self):
        self.proc.kill()
        self.proc.wait()


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, w, h, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, _, ctype = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    rows, prev, stride = [], bytearray(w * bpp), w * bpp
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows


def stack_halves(paths, out, crop=(200, 100, 1080, 580)):
    """The middle of each shot (where the fighters are) side by side at half size, in one picture."""
    x0, y0, x1, y1 = crop
    imgs = []
    for p in paths:
        w0, h0, bpp, rows = read_png(p)
        imgs.append((x1 - x0, y1 - y0, bpp, [r[x0 * bpp:x1 * bpp] for r in rows[y0:y1]]))
    w, h = imgs[0][0] // 2, imgs[0][1] // 2
    width = w * len(imgs)
    sys.path.insert(0, os.path.join(ROOT, "data", "Sprites"))
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for (iw, ih, bpp, src) in imgs:
            r0, r1 = src[2 * y], src[2 * y + 1]
            for x in range(w):
                for ch in range(3):
                    i = 2 * x * bpp + ch
                    rows.append((r0[i] + r0[i + bpp] + r1[i] + r1[i + bpp]) // 4)
                rows.append(255)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


DEFAULTS = ["brawler", "rookie"]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--display", required=True)
    ap.add_argument("--out", default=os.path.join(ROOT, "docs"))
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="skin-shots-")
    try:
        # The shop: the knight bought and worn, the fighter beside the shop in it.
        d = os.path.join(work, "shop")
        prepare(d, 1450, DEFAULTS + ["boxer", "robot"], "boxer")
        g = Game(args.display, d)
        g.click(228, 414, 2.0)                 # SKINS
        g.click(874, 281, 2.5)                 # the knight's price
        shutil.copy(g.shot(), os.path.join(args.out, "shop.png"))
        g.close()

        # Three duels: three skins, three locations (training yard, city, desert).
        shots = []
        for i, (skin, level) in enumerate((("knight", (0, 0, 0)), ("robot", (6, 1, 0)), ("cowboy", (9, 2, 0)))):
            d = os.path.join(work, "duel%d" % i)
            prepare(d, 100, DEFAULTS + [skin], skin, level)
            moments = os.path.join(work, "duel-moments%d" % i)
            g = Game(args.display, d, ["--autoplay", "--levels", "2", "--shots", moments])
            for _ in range(60):                # the moment shots catch the duel once the fighters meet
                if os.path.exists(os.path.join(moments, "duel.png")):
                    break
                time.sleep(1)
            time.sleep(1)
            g.close()
            shots.append(os.path.join(moments, "duel.png"))
        stack_halves(shots, os.path.join(args.out, "skins-duel.png"), crop=(0, 0, 1280, 720))

        # The win screen's progress bar, and a boss's finishing move in a bought skin:
        # the bot plays (--autoplay), the moment shots catch the win and the fatality.
        for attempt in range(6):
            d = os.path.join(work, "win%d" % attempt)
            prepare(d, 100, DEFAULTS + ["ninja"], "ninja", (6, 1, 2), ("zombie", 60))
            moments = os.path.join(work, "moments%d" % attempt)
            g = Game(args.display, d, ["--autoplay", "--levels", "2", "--shots", moments], seed=11 + attempt)
            for _ in range(120):
                if os.path.exists(os.path.join(moments, "win.png")):
                    break
                time.sleep(1)
            time.sleep(1)
            g.close()
            if os.path.exists(os.path.join(moments, "win.png")):
                shutil.copy(os.path.join(moments, "win.png"), os.path.join(args.out, "progress-skin.png"))
            if os.path.exists(os.path.join(moments, "fatality.png")):
                shutil.copy(os.path.join(moments, "fatality.png"), os.path.join(args.out, "fatality-skin.png"))
                break
            print("attempt %d: no Perfect grade, so no finishing move; again" % attempt)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
