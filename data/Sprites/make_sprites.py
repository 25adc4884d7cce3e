#!/usr/bin/env python3
"""Writes the UI sprites of data/Sprites (small RGBA PNGs) with the standard
library only. Run it again after changing a shape; the PNGs are committed."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(name, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(max(0, min(255, int(round(c)))) for c in pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(png)


def coverage(d):
    """Anti-aliased edge: 1 inside (d < -0.5), 0 outside (d > 0.5)."""
    return max(0.0, min(1.0, 0.5 - d))


def rounded_box_distance(x, y, w, h, r):
    # Signed distance from pixel centre to a rounded rectangle.
    px, py = x + 0.5 - w / 2, y + 0.5 - h / 2
    qx, qy = abs(px) - (w / 2 - r), abs(py) - (h / 2 - r)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    inside = min(max(qx, qy), 0)
    return outside + inside - r


def rounded(w, h, r, border=0, fill=(255, 255, 255), edge=(255, 255, 255), shade=0.0):
    def pixel(x, y):
        d = rounded_box_distance(x, y, w, h, r)
        a = coverage(d)
        # Darker towards the bottom for a little depth.
        k = 1.0 - shade * (y / max(1, h - 1))
        c = fill
        if border and d > -border:
            c = edge
        return (c[0] * k, c[1] * k, c[2] * k, 255 * a)

    return pixel


def circle(size, ring=0):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) - size / 2 + 0.5
        a = coverage(d)
        if ring:
            a = min(a, coverage(-(d + ring)))
        return (255, 255, 255, 255 * a)

    return pixel


def checkmark(size):
    # Two thick strokes of a tick.
    def seg(px, py, ax, ay, bx, by):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - (ax + t * vx), py - (ay + t * vy))

    s = size

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = min(seg(px, py, 0.18 * s, 0.52 * s, 0.42 * s, 0.76 * s), seg(px, py, 0.42 * s, 0.76 * s, 0.84 * s, 0.26 * s))
        return (255, 255, 255, 255 * coverage(d - 0.09 * s))

    return pixel


def arrow_down(size):
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        # A triangle pointing down (image rows run top down).
        inside = 0.25 <= py <= 0.7 and abs(px - 0.5) <= (0.7 - py) * 0.8
        return (255, 255, 255, 255 if inside else 0)

    return pixel


def star(size, outline=0):
    # Signed distance to a five-pointed star (inner radius 0.45 of the outer).
    outer = size / 2 - 1
    inner = outer * 0.45
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        points.append((size / 2 + r * math.cos(a), size / 2 + 1 + r * math.sin(a)))

    def distance(px, py):
        best = 1e9
        inside = False
        for i in range(10):
            ax, ay = points[i]
            bx, by = points[(i + 1) % 10]
            if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
                inside = not inside
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(px - ax - t * dx, py - ay - t * dy))
        return -best if inside else best

    def pixel(x, y):
        d = distance(x + 0.5, y + 0.5)
        a = coverage(d)
        if outline:
            a = min(a, coverage(-(d + outline)))
        return (255, 255, 255, 255 * a)

    return pixel


def vignette(w, h):
    """Dark at the screen's rim, clear in the middle (the slow motion's frame):
    measured to the edges' midpoints, so the sides darken as well as the
    corners (0.8 of full at the middle of an edge)."""
    def pixel(x, y):
        dx = (x + 0.5) / w * 2 - 1
        dy = (y + 0.5) / h * 2 - 1
        d = math.sqrt(dx * dx + dy * dy)
        t = min(1.0, max(0.0, (d - 0.38) / 0.85))
        a = t * t * (3 - 2 * t)
        return (0, 0, 0, int(round(255 * a)))
    return pixel


def main():
    write_png("button.png", 48, 48, rounded(48, 48, 12, shade=0.18))
    write_png("panel.png", 48, 48, rounded(48, 48, 14, border=3, fill=(255, 255, 255), edge=(200, 200, 200)))
    write_png("field.png", 32, 32, rounded(32, 32, 6, border=2, fill=(255, 255, 255), edge=(150, 150, 150)))
    write_png("toggle_box.png", 32, 32, rounded(32, 32, 6, border=3, fill=(255, 255, 255), edge=(120, 120, 120)))
    write_png("checkmark.png", 32, 32, checkmark(32))
    write_png("circle.png", 64, 64, circle(64))
    write_png("ring.png", 64, 64, circle(64, ring=10))
    write_png("arrow_down.png", 24, 24, arrow_down(24))
    write_png("white.png", 4, 4, lambda x, y: (255, 255, 255, 255))
    write_png("vignette.png", 128, 128, vignette(128, 128))
    write_png("star.png", 64, 64, star(64))
    write_png("star_outline.png", 64, 64, star(64, outline=5))


if __name__ == "__main__":
    main()
