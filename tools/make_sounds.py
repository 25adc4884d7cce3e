#!/usr/bin/env python3
"""Synthesises the game's sound effects and main music into data/Sounds/.

We have no recordings yet, so every clip is built here from oscillators,
filtered noise and envelopes, with Python's standard library only. Output is
mono 16-bit PCM WAV at 22050 Hz; the noise is seeded, so running the tool
again writes the same files.

    tools/make_sounds.py              # writes every clip
    tools/make_sounds.py coin win     # only these
    tools/make_sounds.py --list
"""
import argparse
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "data", "Sounds")


# ---------------------------------------------------------------- building blocks

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(dest, src, at=0.0, gain=1.0, wrap=False):
    """Adds src into dest from `at` seconds; with wrap, a tail past the end
    continues at the start (for seamless loops)."""
    start = int(round(at * RATE))
    n = len(dest)
    for i, s in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dest[j] += s * gain


def osc(freq, seconds, shape="sine", phase=0.0):
    """An oscillator; `freq` is a number or a function of time in seconds."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    p = phase
    for i in range(n):
        f = freq(i / RATE) if callable(freq) else freq
        p += f / RATE
        x = p - math.floor(p)
        if shape == "sine":
            out[i] = math.sin(TAU * x)
        elif shape == "square":
            out[i] = 1.0 if x < 0.5 else -1.0
        elif shape == "saw":
            out[i] = 2.0 * x - 1.0
        else:  # triangle
            out[i] = 4.0 * abs(x - 0.5) - 1.0
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def lowpass(signal, cutoff):
    """One-pole low-pass; `cutoff` in Hz, a number or a function of time."""
    out = [0.0] * len(signal)
    y = 0.0
    for i, x in enumerate(signal):
        fc = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * max(fc, 1.0) / RATE)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def bandpass(signal, centre, q=2.0):
    """State-variable band-pass; `centre` in Hz, a number or a function of time."""
    out = [0.0] * len(signal)
    low = band = 0.0
    damp = 1.0 / q
    for i, x in enumerate(signal):
        fc = centre(i / RATE) if callable(centre) else centre
        f = 2.0 * math.sin(math.pi * min(fc, RATE / 6.0) / RATE)
        high = x - low - damp * band
        band += f * high
        low += f * band
        out[i] = band
    return out


def env_exp(signal, decay, attack=0.002):
    """Fast linear attack, then exponential decay with time constant `decay` seconds."""
    out = []
    for i, x in enumerate(signal):
        t = i / RATE
        a = min(1.0, t / attack) if attack > 0 else 1.0
        out.append(x * a * math.exp(-t / decay))
    return out


def env_adsr(signal, attack, decay, sustain, release):
    n = len(signal)
    rel_start = n / RATE - release
    out = []
    for i, x in enumerate(signal):
        t = i / RATE
        if t < attack:
            g = t / attack
        elif t < attack + decay:
            g = 1.0 - (1.0 - sustain) * (t - attack) / decay
        else:
            g = sustain
        if t > rel_start:
            g *= max(0.0, 1.0 - (t - rel_start) / release)
        out.append(x * g)
    return out


def env_bell(signal, peak, fall):
    """Rises for `peak` seconds, falls over `fall` seconds (a whoosh)."""
    out = []
    for i, x in enumerate(signal):
        t = i / RATE
        g = math.sin(0.5 * math.pi * t / peak) ** 2 if t < peak else max(0.0, 1.0 - (t - peak) / fall) ** 2
        out.append(x * g)
    return out


def sweep(f0, f1, seconds, curve=1.0):
    """A frequency moving exponentially from f0 to f1 over `seconds`."""
    def f(t):
        u = min(1.0, t / seconds) ** curve
        return f0 * (f1 / f0) ** u
    return f


def scale(signal, gain):
    return [x * gain for x in signal]


def soft_clip(signal, drive=1.5):
    k = math.tanh(drive)
    return [math.tanh(drive * x) / k for x in signal]


def fade_out(signal, seconds):
    n = min(len(signal), int(seconds * RATE))
    out = list(signal)
    for i in range(n):
        out[len(out) - n + i] *= 1.0 - (i + 1) / n
    return out


def note(name):
    """Frequency of a note name such as "A4", "C#5", "Bb3"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    semis += (int(rest) - 4) * 12
    return 440.0 * 2.0 ** (semis / 12.0)


# ---------------------------------------------------------------- effects

def hit(seed, pitch):
    """A punch landing on a body: a falling thump, a slap of noise, a click."""
    rng = random.Random(seed)
    n = 0.32
    out = silence(n)
    mix_into(out, env_exp(osc(sweep(150 * pitch, 45 * pitch, 0.12), n), 0.09), gain=1.0)
    mix_into(out, env_exp(lowpass(noise(n, rng), 1800 * pitch), 0.035, 0.001), gain=0.8)
    mix_into(out, env_exp(bandpass(noise(0.02, rng), 3200 * pitch, 3.0), 0.004, 0.0005), gain=0.6)
    return soft_clip(out, 1.8)


def hit_slap(seed):
    """The slap layer of a solid blow: a bright crack of filtered noise."""
    rng = random.Random(seed)
    n = 0.14
    out = silence(n)
    mix_into(out, env_exp(highpass(noise(n, rng), 1400), 0.03, 0.0005), gain=1.0)
    mix_into(out, env_exp(bandpass(noise(n, rng), 2600, 2.0), 0.012, 0.0005), gain=0.7)
    return soft_clip(out, 1.4)


def hit_crunch(seed):
    """The crunch layer of a knock-out blow: a deep boom under a gritty rattle."""
    rng = random.Random(seed)
    n = 0.45
    out = silence(n)
    mix_into(out, env_exp(osc(sweep(95, 32, 0.25), n), 0.16), gain=1.0)
    grit = [x * (1.0 if rng.random() < 0.35 else 0.2) for x in lowpass(noise(n, rng), 2400)]
    mix_into(out, env_exp(grit, 0.07, 0.001), gain=0.7)
    return soft_clip(out, 2.2)


def punch_whoosh():
    rng = random.Random(11)
    n = 0.32
    air = bandpass(noise(n, rng), lambda t: 500 + 2200 * math.sin(math.pi * min(1.0, t / n)), 1.4)
    return env_bell(air, 0.12, 0.2)


def knife_slash():
    rng = random.Random(21)
    n = 0.42
    out = silence(n)
    air = bandpass(noise(n, rng), lambda t: 1800 + 4200 * math.sin(math.pi * min(1.0, t / 0.3)), 2.0)
    mix_into(out, env_bell(air, 0.1, 0.22), gain=0.9)
    for f, g in ((2437, 0.18), (3711, 0.12), (5123, 0.08)):  # the blade rings, off-harmonic like metal
        mix_into(out, env_exp(osc(f, n - 0.06), 0.12), at=0.06, gain=g)
    return out


def knife_hit():
    rng = random.Random(22)
    n = 0.28
    out = silence(n)
    mix_into(out, env_exp(highpass(noise(n, rng), 2500), 0.02, 0.0005), gain=0.7)
    mix_into(out, env_exp(osc(sweep(220, 70, 0.08), n), 0.06), gain=0.9)
    mix_into(out, env_exp(lowpass(noise(n, rng), 900), 0.05), gain=0.5)
    return soft_clip(out, 1.5)


def shotgun_shot():
    rng = random.Random(31)
    n = 1.1
    out = silence(n)
    mix_into(out, env_exp(lowpass(noise(n, rng), lambda t: 6000 * math.exp(-t / 0.08) + 400), 0.18, 0.0008), gain=1.0)
    mix_into(out, env_exp(osc(sweep(130, 42, 0.25), n), 0.22, 0.001), gain=1.0)
    mix_into(out, env_exp(bandpass(noise(n, rng), 700, 0.8), 0.35), at=0.05, gain=0.25)  # room tail
    return soft_clip(out, 2.2)


def pump_click(rng, freq):
    out = silence(0.08)
    mix_into(out, env_exp(highpass(noise(0.01, rng), 3000), 0.002, 0.0002), gain=0.8)
    mix_into(out, env_exp(osc(freq, 0.08), 0.018), gain=0.5)
    return out


def shotgun_reload():
    rng = random.Random(32)
    out = silence(0.4)
    mix_into(out, pump_click(rng, 1650), at=0.0)
    mix_into(out, env_bell(bandpass(noise(0.14, rng), 1200, 1.5), 0.04, 0.1), at=0.03, gain=0.25)
    mix_into(out, pump_click(rng, 1900), at=0.2)
    return out


def weapon_pickup():
    out = silence(0.42)
    for i, name in enumerate(("E5", "A5", "C#6")):
        tone = [a * 0.7 + b * 0.3 for a, b in zip(osc(note(name), 0.16), osc(note(name), 0.16, "square"))]
        mix_into(out, env_exp(lowpass(tone, 5000), 0.07), at=i * 0.075, gain=0.6)
    return out


def coin():
    out = silence(0.36)
    mix_into(out, env_adsr(lowpass(osc(note("B5"), 0.07, "square"), 6000), 0.002, 0.02, 0.7, 0.01), gain=0.35)
    mix_into(out, env_exp(lowpass(osc(note("E6"), 0.29, "square"), 6000), 0.1), at=0.07, gain=0.35)
    return out


def button_click():
    rng = random.Random(41)
    out = silence(0.06)
    mix_into(out, env_exp(osc(1250, 0.06), 0.008, 0.0005), gain=0.6)
    mix_into(out, env_exp(highpass(noise(0.01, rng), 4000), 0.0015, 0.0002), gain=0.4)
    return out


def brass(freq, seconds):
    tone = [0.5 * a + 0.3 * b + 0.2 * c for a, b, c in
            zip(osc(freq, seconds, "saw"), osc(freq * 1.003, seconds, "square"), osc(freq * 2, seconds))]
    return lowpass(tone, 3200)


def win():
    out = silence(1.7)
    for i, name in enumerate(("C5", "E5", "G5")):
        mix_into(out, env_adsr(brass(note(name), 0.13), 0.005, 0.03, 0.8, 0.04), at=i * 0.12, gain=0.35)
    for name in ("C5", "E5", "G5", "C6"):
        mix_into(out, env_adsr(brass(note(name), 1.3), 0.01, 0.2, 0.6, 0.6), at=0.36, gain=0.22)
    return out


def lose():
    out = silence(1.9)
    names = ("G4", "F#4", "F4")
    for i, name in enumerate(names):
        mix_into(out, env_adsr(lowpass(osc(note(name), 0.3, "saw"), 1800), 0.01, 0.05, 0.8, 0.08), at=i * 0.32,
                 gain=0.4)
    last = note("E4")
    vibrato = lowpass(osc(lambda t: last * (1 + 0.012 * math.sin(TAU * 5.5 * t)), 0.95, "saw"), 1500)
    mix_into(out, env_adsr(vibrato, 0.01, 0.1, 0.8, 0.5), at=0.96, gain=0.4)
    return out


def slow_motion():
    rng = random.Random(51)
    n = 1.25
    out = silence(n)
    mix_into(out, env_bell(lowpass(noise(n, rng), sweep(3500, 180, n)), 0.15, 1.05), gain=0.8)
    mix_into(out, env_bell(osc(sweep(420, 55, n, 0.7), n), 0.05, 1.15), gain=0.7)
    return out


def break_wood():
    rng = random.Random(61)
    n = 0.6
    out = silence(n)
    t = 0.0
    while t < 0.35:
        crack = env_exp(bandpass(noise(0.12, rng), rng.uniform(300, 1100), 4.0), rng.uniform(0.015, 0.04), 0.0005)
        mix_into(out, crack, at=t, gain=rng.uniform(0.5, 1.0) * (1.0 - t / 0.5))
        t += rng.uniform(0.015, 0.06)
    mix_into(out, env_exp(osc(sweep(120, 60, 0.1), n), 0.08), gain=0.6)
    return soft_clip(out, 1.4)


def fatality_start():
    rng = random.Random(71)
    n = 1.0
    out = silence(n)
    mix_into(out, env_exp(osc(sweep(110, 40, 0.3), n), 0.3, 0.001), gain=1.0)
    mix_into(out, env_exp(lowpass(noise(n, rng), 1200), 0.08, 0.001), gain=0.5)
    mix_into(out, env_bell(brass(note("A3"), 0.9), 0.7, 0.2), at=0.1, gain=0.3)
    mix_into(out, env_bell(osc(sweep(200, 800, 0.8), 0.9, "triangle"), 0.75, 0.15), at=0.1, gain=0.25)
    return soft_clip(out, 1.3)


def fatality_finish():
    out = silence(1.6)
    mix_into(out, hit(72, 0.7), gain=1.0)
    mix_into(out, shotgun_shot()[: int(0.6 * RATE)], gain=0.5)
    for name in ("A3", "E4", "A4", "C5"):
        mix_into(out, env_exp(brass(note(name), 1.4), 0.5, 0.01), at=0.05, gain=0.2)
    return fade_out(soft_clip(out, 1.5), 0.2)


# ---------------------------------------------------------------- music

BPM = 140
BEAT = 60.0 / BPM
BARS = 16                                   # 64 beats: 27.4 s, a whole number of samples
PROGRESSION = (("A2", "A3", "C4", "E4"), ("F2", "F3", "A3", "C4"), ("C3", "G3", "C4", "E4"), ("G2", "G3", "B3", "D4"))
MELODY = (  # (beat within the 8-beat phrase, note, beats long), the phrase plays four times
    (0.0, "E5", 0.5), (0.5, "C5", 0.5), (1.0, "A4", 1.0), (2.5, "A4", 0.5), (3.0, "C5", 0.5), (3.5, "E5", 0.5),
    (4.0, "F5", 1.0), (5.0, "E5", 0.5), (5.5, "C5", 0.5), (6.0, "D5", 1.5),
)


def kick():
    return soft_clip(env_exp(osc(sweep(160, 45, 0.08), 0.4), 0.12, 0.001), 2.0)


def snare(rng):
    out = silence(0.25)
    mix_into(out, env_exp(highpass(noise(0.25, rng), 1500), 0.05, 0.001), gain=0.7)
    mix_into(out, env_exp(osc(sweep(240, 160, 0.05), 0.25, "triangle"), 0.04, 0.001), gain=0.6)
    return out


def hat(rng, open_hat=False):
    seconds = 0.2 if open_hat else 0.05
    return env_exp(highpass(noise(seconds, rng), 7000), 0.06 if open_hat else 0.012, 0.0005)


def main_theme():
    rng = random.Random(81)
    length = BARS * 4 * BEAT
    out = [0.0] * int(round(length * RATE))
    kick_s, snare_s, hat_s, open_s = kick(), snare(rng), hat(rng), hat(rng, True)
    for bar in range(BARS):
        chord = PROGRESSION[(bar // 2) % 4]
        t0 = bar * 4 * BEAT
        intro = bar < 2  # the first two bars hold back the drums, so the loop seam breathes
        # Drums: kick on 1 and 3 with a push before 3, snare on 2 and 4, hats on eighths.
        for beat in (0.0, 1.75, 2.0) if not intro else (0.0,):
            mix_into(out, kick_s, at=t0 + beat * BEAT, gain=0.55, wrap=True)
        if not intro:
            for beat in (1.0, 3.0):
                mix_into(out, snare_s, at=t0 + beat * BEAT, gain=0.35, wrap=True)
        for e in range(8):
            sample = open_s if e == 7 and bar % 2 == 1 else hat_s
            mix_into(out, sample, at=t0 + e * 0.5 * BEAT, gain=0.12 if e % 2 else 0.08, wrap=True)
        # Bass: driving eighths on the root, up an octave on the last one.
        root = note(chord[0])
        for e in range(8):
            f = root * (2 if e == 7 else 1)
            tone = env_adsr(lowpass(osc(f, 0.48 * BEAT, "saw"), 700), 0.004, 0.06, 0.6, 0.03)
            mix_into(out, tone, at=t0 + e * 0.5 * BEAT, gain=0.28, wrap=True)
        # Pad: the chord held through the bar, soft.
        for name in chord[1:]:
            pad = env_adsr(lowpass(osc(note(name), 4 * BEAT, "triangle"), 1500), 0.08, 0.3, 0.7, 0.25)
            mix_into(out, pad, at=t0, gain=0.07, wrap=True)
    # Lead from bar 4 on, over the second half of each phrase pair.
    for phrase in range(BARS // 2):
        if phrase < 2:
            continue
        t0 = phrase * 8 * BEAT
        for beat, name, beats in MELODY:
            f = note(name)
            tone = [0.6 * a + 0.4 * b for a, b in zip(osc(f, beats * BEAT, "square"), osc(f * 1.005, beats * BEAT))]
            tone = env_adsr(lowpass(tone, 2600), 0.01, 0.08, 0.6, 0.08)
            mix_into(out, tone, at=t0 + beat * BEAT, gain=0.12, wrap=True)
    return out


# ---------------------------------------------------------------- output

CLIPS = {
    "hit_1": lambda: hit(1, 1.0),
    "hit_2": lambda: hit(2, 0.85),
    "hit_3": lambda: hit(3, 1.18),
    "hit_slap": lambda: hit_slap(11),
    "hit_crunch": lambda: hit_crunch(12),
    "punch_whoosh": punch_whoosh,
    "knife_slash": knife_slash,
    "knife_hit": knife_hit,
    "shotgun_shot": shotgun_shot,
    "shotgun_reload": shotgun_reload,
    "weapon_pickup": weapon_pickup,
    "coin": coin,
    "button_click": button_click,
    "win": win,
    "lose": lose,
    "slow_motion": slow_motion,
    "break_wood": break_wood,
    "fatality_start": fatality_start,
    "fatality_finish": fatality_finish,
    "main_theme": main_theme,
}
PEAK = {"main_theme": 0.4}  # music sits well under the hits
LOOPS = {"main_theme"}      # tails wrap to the start instead of fading


def write_wav(path, signal, peak):
    top = max(1e-9, max(abs(x) for x in signal))
    gain = peak / top
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, x * gain)) * 32767))) for x in signal)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="clips to write (default: all)")
    parser.add_argument("--list", action="store_true", help="print the clip names and stop")
    parser.add_argument("--out", default=OUT_DIR, help="output folder (default: data/Sounds)")
    args = parser.parse_args()
    if args.list:
        print("\n".join(CLIPS))
        return 0
    unknown = [n for n in args.names if n not in CLIPS]
    if unknown:
        print("unknown clip(s): " + ", ".join(unknown) + " (try --list)", file=sys.stderr)
        return 2
    os.makedirs(args.out, exist_ok=True)
    for name in args.names or CLIPS:
        signal = CLIPS[name]()
        if name not in LOOPS:
            signal = fade_out(signal, 0.015)  # no click where a cut-off tail ends
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, signal, PEAK.get(name, 0.89))
        print("%-16s %6.2f s  %s" % (name, len(signal) / RATE, os.path.relpath(path, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
