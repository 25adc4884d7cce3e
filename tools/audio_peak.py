#!/usr/bin/env python3
"""Records the game's final mix with SDL's disk audio driver while the
autoplay bot fights, then reports the peak level and the samples at full
scale (clipping). Needs an X display (Xvfb) for the window; the sound device
is the disk file, so nothing is heard.

    Xvfb :99 & tools/audio_peak.py --display :99 --seconds 60 --seed 1
"""
import argparse
import array
import math
import os
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--display", default=os.environ.get("DISPLAY", ":99"))
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "app", "ragdoll"))
    args = ap.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "mix.raw")
        env = dict(os.environ, DISPLAY=args.display, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw)
        game = subprocess.Popen([args.game, "--autoplay", "--seed", str(args.seed), "--data-dir", os.path.join(tmp, "save")],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The disk driver writes 44100 stereo 16-bit frames per real second.
        want = int(args.seconds * 44100 * 4)
        deadline = time.time() + args.seconds * 3 + 30
        while time.time() < deadline and game.poll() is None:
            if os.path.exists(raw) and os.path.getsize(raw) >= want:
                break
            time.sleep(0.5)
        if game.poll() is None:
            game.send_signal(signal.SIGINT)
            try:
                game.wait(20)
            except subprocess.TimeoutExpired:
                game.kill()
        if not os.path.exists(raw):
            print("no audio was written (is the display up?)", file=sys.stderr)
            return 1
        samples = array.array("h")
        with open(raw, "rb") as f:
            samples.frombytes(f.read()[: want if os.path.getsize(raw) >= want else os.path.getsize(raw) // 2 * 2])
    peak = max((abs(s) for s in samples), default=0)
    full = sum(1 for s in samples if s >= 32767 or s <= -32768)
    loud = sum(1 for s in samples if abs(s) > 16384)
    seconds = len(samples) / 2 / 44100
    dbfs = 20 * math.log10(peak / 32767) if peak else float("-inf")
    print(f"{seconds:.1f} s of mix: peak {peak} ({dbfs:.2f} dBFS), {full} samples at full scale, "
          f"{loud} samples above half scale")
    return 0 if full == 0 else 2


if __name__ == "__main__":
    sys.exit(main())
