#!/usr/bin/env python3
"""Writes the economy and settings icons of data/Sprites: the coin, the key,
the settings gear and the music, sound and vibration symbols (white shapes
tinted by the UI, the coin and key in their own colours)."""
import math

from make_sprites import coverage, write_png


def seg(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - (ax + t * vx), py - (ay + t * vy))


def coin(size):
    def pixel(x, y):
        cx, cy = x + 0.5 - size / 2, y + 0.5 - size / 2
        r = math.hypot(cx, cy)
        a = coverage(r - size / 2 + 1)
        rim = r > size * 0.36
        shine = 1.0 + 0.25 * (-cy / size)
        base = (205, 150, 30) if rim else (250, 200, 50)
        # An embossed bar across the middle of the face.
        if not rim and abs(cx) < size * 0.07 and abs(cy) < size * 0.2:
            base = (215, 160, 35)
        return (base[0] * shine, base[1] * shine, base[2] * shine, 255 * a)

    return pixel


def key(size):
    s = size

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        ring = abs(math.hypot(px - 0.3 * s, py - 0.35 * s) - 0.17 * s) - 0.06 * s
        shaft = seg(px, py, 0.42 * s, 0.47 * s, 0.85 * s, 0.85 * s) - 0.06 * s
        tooth1 = seg(px, py, 0.66 * s, 0.66 * s, 0.58 * s, 0.76 * s) - 0.05 * s
        tooth2 = seg(px, py, 0.78 * s, 0.77 * s, 0.70 * s, 0.87 * s) - 0.05 * s
        d = min(ring, shaft, tooth1, tooth2)
        return (240, 210, 90, 255 * coverage(d))

    return pixel


def gear(size):
    s = size

    def pixel(x, y):
        px, py = x + 0.5 - s / 2, y + 0.5 - s / 2
        r = math.hypot(px, py)
        ang = math.atan2(py, px)
        teeth = 0.38 * s + 0.08 * s * (1 if math.cos(8 * ang) > 0.2 else 0)
        outer = r - teeth
        hole = 0.14 * s - r
        return (255, 255, 255, 255 * coverage(max(outer, hole)))

    return pixel


def note(size):
    s = size

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        head1 = math.hypot((px - 0.3 * s) / 1.3, py - 0.74 * s) - 0.1 * s
        head2 = math.hypot((px - 0.7 * s) / 1.3, py - 0.66 * s) - 0.1 * s
        stem1 = seg(px, py, 0.41 * s, 0.74 * s, 0.41 * s, 0.22 * s) - 0.035 * s
        stem2 = seg(px, py, 0.81 * s, 0.66 * s, 0.81 * s, 0.14 * s) - 0.035 * s
        beam = seg(px, py, 0.41 * s, 0.22 * s, 0.81 * s, 0.14 * s) - 0.06 * s
        return (255, 255, 255, 255 * coverage(min(head1, head2, stem1, stem2, beam)))

    return pixel


def speaker(size):
    s = size

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        box = max(abs(px - 0.25 * s) - 0.08 * s, abs(py - 0.5 * s) - 0.12 * s)
        cone = max(px - 0.52 * s, 0.25 * s - px, abs(py - 0.5 * s) - (0.12 * s + (px - 0.25 * s) * 0.9))
        r = math.hypot(px - 0.5 * s, py - 0.5 * s)
        ang = abs(math.atan2(py - 0.5 * s, px - 0.5 * s))
        wave = min(abs(r - 0.24 * s), abs(r - 0.38 * s)) - 0.035 * s
        if ang > 0.8:
            wave = 1e9
        return (255, 255, 255, 255 * coverage(min(box, cone, wave)))

    return pixel


def vibration(size):
    s = size

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        phone = abs(max(abs(px - 0.5 * s) - 0.16 * s, abs(py - 0.5 * s) - 0.3 * s)) - 0.035 * s
        waves = min(abs(px - 0.2 * s), abs(px - 0.8 * s)) - 0.035 * s
        if abs(py - 0.5 * s) > 0.18 * s:
            waves = 1e9
        return (255, 255, 255, 255 * coverage(min(phone, waves)))

    return pixel


def main():
    write_png("coin.png", 64, 64, coin(64))
    write_png("key.png", 64, 64, key(64))
    write_png("gear.png", 64, 64, gear(64))
    write_png("music.png", 64, 64, note(64))
    write_png("sound.png", 64, 64, speaker(64))
    write_png("vibration.png", 64, 64, vibration(64))


if __name__ == "__main__":
    main()
