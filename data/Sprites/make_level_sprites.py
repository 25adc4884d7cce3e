#!/usr/bin/env python3
"""Writes the level and location sprites of data/Sprites (progress strip
badges, location pictures) with the standard library only. Run it again after
changing a picture; the PNGs are committed."""
import math

from make_sprites import coverage, write_png


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def over(dst, src, alpha):
    """Paints colour src with coverage alpha over dst (RGBA, straight alpha)."""
    a = alpha * (src[3] / 255.0 if len(src) > 3 else 1.0)
    out_a = a + dst[3] / 255.0 * (1 - a)
    if out_a <= 0:
        return (0, 0, 0, 0)
    rgb = tuple((src[i] * a + dst[i] * dst[3] / 255.0 * (1 - a)) / out_a for i in range(3))
    return rgb + (out_a * 255,)


def rounded_box(px, py, cx, cy, hw, hh, r):
    qx, qy = abs(px - cx) - (hw - r), abs(py - cy) - (hh - r)
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def skull(size):
    # Rows run top down: the cranium above, the jaw below, dark sockets.
    s = size
    bone, shade, dark = (244, 238, 226, 255), (196, 186, 170, 255), (40, 30, 36, 255)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        c = (0, 0, 0, 0)
        outline = min(math.hypot(px - 0.5 * s, py - 0.42 * s) - 0.36 * s,
                      rounded_box(px, py, 0.5 * s, 0.76 * s, 0.2 * s, 0.13 * s, 0.05 * s))
        c = over(c, dark, coverage(outline - 0.05 * s))
        c = over(c, mix(bone, shade, py / s), coverage(outline))
        for ex in (0.36, 0.64):
            c = over(c, dark, coverage(math.hypot(px - ex * s, py - 0.45 * s) - 0.09 * s))
        nose = abs(px - 0.5 * s) * 1.6 + (py - 0.56 * s)
        c = over(c, dark, coverage(max(nose, 0.52 * s - py) * 1.0 - 0.0))
        for tx in (0.42, 0.5, 0.58):
            c = over(c, dark, coverage(max(abs(px - tx * s) - 0.012 * s, abs(py - 0.79 * s) - 0.07 * s)))
        return c

    return pixel


def star(size, points=5):
    gold, deep, edge = (255, 214, 64, 255), (240, 150, 20, 255), (150, 80, 10, 255)

    def star_distance(px, py):
        cx, cy = size / 2, size * 0.53
        ang = math.atan2(py - cy, px - cx) + math.pi / 2
        r = math.hypot(px - cx, py - cy)
        sector = 2 * math.pi / points
        a = ((ang + sector / 2) % sector) - sector / 2
        outer, inner = size * 0.46, size * 0.2
        # Distance to the edge between an outer tip and an inner corner, in the sector's frame.
        t = abs(a) / (sector / 2)
        edge_r = inner + (outer - inner) * (1 - t) ** 1.6
        return r - edge_r

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = star_distance(px, py)
        c = over((0, 0, 0, 0), edge, coverage(d - 1.5))
        return over(c, mix(gold, deep, py / size), coverage(d + 1.0))

    return pixel


def picture(size, paint):
    """A rounded-square picture: paint(u, v) gives the colour at u, v in 0..1 (v down)."""
    r = size * 0.18
    frame = (255, 255, 255, 255)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = rounded_box(px, py, size / 2, size / 2, size / 2, size / 2, r)
        c = over((0, 0, 0, 0), frame, coverage(d))
        inner = paint(px / size, py / size)
        return over(c, inner, coverage(d + size * 0.05))

    return pixel


def training(u, v):
    sky = mix((120, 190, 240, 255), (200, 230, 250, 255), v / 0.6)
    c = sky
    hill1 = 0.62 + 0.06 * math.sin(u * 6.0 + 0.5)
    hill2 = 0.72 + 0.05 * math.sin(u * 9.0 + 2.0)
    if v > hill1:
        c = (96, 170, 84, 255)
    if v > hill2:
        c = (70, 140, 62, 255)
    # A straw dummy on a post.
    if abs(u - 0.62) < 0.02 and 0.42 < v < 0.72:
        c = (120, 84, 50, 255)
    if math.hypot(u - 0.62, v - 0.4) < 0.07:
        c = (222, 190, 120, 255)
    if abs(u - 0.62) < 0.09 and abs(v - 0.52) < 0.035:
        c = (222, 190, 120, 255)
    return c


def city(u, v):
    c = mix((28, 24, 60, 255), (120, 70, 110, 255), v)
    if math.hypot(u - 0.76, v - 0.24) < 0.09:
        c = (250, 240, 200, 255)
    blocks = [(0.0, 0.16, 0.5), (0.16, 0.3, 0.36), (0.3, 0.48, 0.58), (0.48, 0.62, 0.3), (0.62, 0.8, 0.46), (0.8, 1.0, 0.62)]
    for x0, x1, top in blocks:
        if x0 <= u < x1 and v > top:
            c = (40, 38, 64, 255)
            # Lit windows on a grid of whole pixels (the picture is 96 wide).
            col, row = int((u - x0) * 96), int((v - top) * 96)
            if col % 5 in (2, 3) and row % 6 in (2, 3, 4) and (col // 5 * 7 + row // 6 * 3) % 4 != 0:
                c = (255, 214, 120, 255)
    return c


def desert(u, v):
    c = mix((250, 180, 110, 255), (255, 225, 170, 255), v / 0.6)
    if math.hypot(u - 0.3, v - 0.3) < 0.12:
        c = (255, 246, 210, 255)
    dune1 = 0.6 + 0.08 * math.sin(u * 5.0 + 1.0)
    dune2 = 0.74 + 0.06 * math.sin(u * 7.0 + 3.5)
    if v > dune1:
        c = (226, 170, 96, 255)
    if v > dune2:
        c = (200, 140, 72, 255)
    return c


write_png("boss_icon.png", 48, 48, skull(48))
write_png("bonus_icon.png", 48, 48, star(48))
write_png("location_training.png", 96, 96, picture(96, training))
write_png("location_city.png", 96, 96, picture(96, city))
write_png("location_desert.png", 96, 96, picture(96, desert))
