#!/usr/bin/env python3
"""Writes the meta features' pictures of data/Sprites: the idle card's face
(blue, grey when locked) and its coin stack (with a grey locked version),
the wheel's rim and pointer, and the hub's wheel, calendar and target symbols."""
import math

from make_sprites import coverage, rounded, write_png


def grey(pixel):
    def g(x, y):
        r, gr, b, a = pixel(x, y)
        v = 0.3 * r + 0.59 * gr + 0.11 * b
        return (v * 0.8, v * 0.8, v * 0.8, a)
    return g


def coin_stack(s):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        best = None
        for i in range(4):
            cy = s * (0.78 - 0.14 * i)
            d = math.hypot((px - s * 0.5) / 1.0, (py - cy) / 0.38) - s * 0.34
            if d < 0.5:
                best = (i, d, cy)
        if best is None:
            return (0, 0, 0, 0)
        i, d, cy = best
        top = py < cy
        base = (250, 200, 50) if top else (205, 150, 30)
        return (*base, 255 * coverage(d))
    return pixel


def disc(s):
    """The wheel's rim: a dark ring with light studs."""
    def pixel(x, y):
        px, py = x + 0.5 - s / 2, y + 0.5 - s / 2
        r = math.hypot(px, py)
        a = coverage(r - s / 2 + 1)
        ring = r > s * 0.455
        ang = math.atan2(py, px)
        stud = min(math.hypot(px - s * 0.477 * math.cos(k * math.pi / 8), py - s * 0.477 * math.sin(k * math.pi / 8))
                   for k in range(16)) < s * 0.014
        if not ring:
            return (0, 0, 0, 0) if r < s * 0.45 else (40, 30, 60, 255 * a)
        if stud:
            return (255, 240, 190, 255 * a)
        return (60, 40, 90, 255 * a)
    return pixel


def pointer(s):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        # A downward triangle with a round top.
        tri = max(abs(px - s / 2) - (py / s) * 0.0 - (1 - py / s) * 0.42 * s, py - 0.95 * s, 0.15 * s - py)
        d = min(tri, math.hypot(px - s / 2, py - 0.22 * s) - 0.2 * s)
        return (255, 255, 255, 255 * coverage(d))
    return pixel


def hub_wheel(s):
    def pixel(x, y):
        px, py = x + 0.5 - s / 2, y + 0.5 - s / 2
        r = math.hypot(px, py)
        rim = abs(r - s * 0.4) - s * 0.05
        ang = math.atan2(py, px)
        spoke = min(abs(math.sin(ang - k * math.pi / 4)) * r for k in range(4)) - s * 0.03 if r < s * 0.4 else 9e9
        hubd = r - s * 0.09
        d = min(rim, spoke, hubd)
        return (255, 255, 255, 255 * coverage(d))
    return pixel




def calendar(s):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        page = max(abs(px - s / 2) - 0.38 * s, abs(py - 0.56 * s) - 0.34 * s)
        top = max(abs(px - s / 2) - 0.38 * s, abs(py - 0.3 * s) - 0.08 * s)
        rings = min(math.hypot(px - cx * s, py - 0.2 * s) - 0.05 * s for cx in (0.32, 0.68))
        d = min(page, rings)
        # Holes: the day squares.
        for i in range(3):
            for j in range(2):
                cx, cy = (0.3 + 0.2 * i) * s, (0.56 + 0.17 * j) * s
                if max(abs(px - cx), abs(py - cy)) < 0.06 * s and top > 0:
                    d = max(d, 0.06 * s - max(abs(px - cx), abs(py - cy)))
        return (255, 255, 255, 255 * coverage(d))
    return pixel


def target(s):
    def pixel(x, y):
        r = math.hypot(x + 0.5 - s / 2, y + 0.5 - s / 2)
        d = min(abs(r - 0.4 * s) - 0.05 * s, abs(r - 0.24 * s) - 0.05 * s, r - 0.08 * s)
        return (255, 255, 255, 255 * coverage(d))
    return pixel


def main():
    for name, shape in (("idle_income", coin_stack),):
        write_png(name + ".png", 96, 96, shape(96))
        write_png(name + "_locked.png", 96, 96, grey(shape(96)))
    write_png("idle_card.png", 64, 64, rounded(64, 64, 14, border=3, fill=(52, 84, 150), edge=(120, 160, 235), shade=0.35))
    write_png("idle_card_locked.png", 64, 64, rounded(64, 64, 14, border=3, fill=(60, 64, 76), edge=(96, 100, 112), shade=0.35))
    write_png("wheel_rim.png", 256, 256, disc(256))
    write_png("wheel_pointer.png", 64, 64, pointer(64))
    write_png("hub_wheel.png", 64, 64, hub_wheel(64))
    write_png("hub_daily.png", 64, 64, calendar(64))
    write_png("hub_missions.png", 64, 64, target(64))


if __name__ == "__main__":
    main()
