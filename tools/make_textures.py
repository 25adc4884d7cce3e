#!/usr/bin/env python3
"""Draws the game's procedural textures into data/Textures/ as PNG files.

Faces are 256x128 pictures wrapped around the head sphere (u = 0.5 faces
forward, the middle row is the equator); everything but the features is
transparent, so the face sphere sits just outside the head and the skin
shows through. Run it again after changing a drawing; the output is
deterministic. Standard library only (PNG written with zlib).
"""
import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "Textures")

INK = (34, 24, 24)
MOUTH = (120, 20, 30)
TEETH = (250, 248, 240)
TONGUE = (220, 90, 100)
SS = 3  # samples per pixel edge for anti-aliased edges


class Canvas:
    def __init__(self, w, h, background=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(background) for _ in range(w * h)]

    def shade(self, inside, color, bbox=None):
        """Paints `color` where inside(x, y) holds, x and y in pixels (y down)."""
        x0, y0, x1, y1 = bbox or (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0) - 1), max(0, int(y0) - 1)
        x1, y1 = min(self.w, int(x1) + 2), min(self.h, int(y1) + 2)
        r, g, b = color[:3]
        a = color[3] if len(color) > 3 else 255
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            hits += 1
                if not hits:
                    continue
                cover = hits / (SS * SS) * a / 255.0
                p = self.px[y * self.w + x]
                old_a = p[3] / 255.0
                out_a = cover + old_a * (1 - cover)
                for i, c in enumerate((r, g, b)):
                    p[i] = int(round((c * cover + p[i] * old_a * (1 - cover)) / out_a)) if out_a > 0 else 0
                p[3] = int(round(out_a * 255))

    def disc(self, cx, cy, rad, color):
        self.shade(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad, color,
                   (cx - rad, cy - rad, cx + rad, cy + rad))

    def ellipse(self, cx, cy, rx, ry, color):
        self.shade(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, color,
                   (cx - rx, cy - ry, cx + rx, cy + ry))

    def line(self, ax, ay, bx, by, width, color):
        dx, dy = bx - ax, by - ay
        ll = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
            qx, qy = ax + dx * t - x, ay + dy * t - y
            return qx * qx + qy * qy <= (width / 2) ** 2

        pad = width
        self.shade(inside, color, (min(ax, bx) - pad, min(ay, by) - pad, max(ax, bx) + pad, max(ay, by) + pad))

    def arc(self, cx, cy, rad, a0, a1, width, color):
        """Arc of a circle between angles a0..a1 (degrees, 0 = right, 90 = down)."""
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            if abs(d - rad) > width / 2:
                return False
            a = math.degrees(math.atan2(y - cy, x - cx)) % 360
            lo, hi = a0 % 360, a1 % 360
            return lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)

        pad = rad + width
        self.shade(inside, color, (cx - pad, cy - pad, cx + pad, cy + pad))

    def rect(self, x0, y0, x1, y1, color):
        self.shade(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, color, (x0, y0, x1, y1))

    def png(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                raw.extend(self.px[y * self.w + x])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                    + chunk(b"IEND", b""))


# Face layout: the texture wraps 360 degrees in 256 px, so the features sit
# in the middle third; K scales every feature (1 = 256 px per turn).
W, H = 256, 128
CX = W / 2
K = 1.8
EYE_Y, EYE_DX = 64 - 7 * K, 12 * K
MOUTH_Y = 64 + 11 * K


def eyes_round(c, rad=4.6):
    for s in (-1, 1):
        c.disc(CX + s * EYE_DX, EYE_Y, rad * K, INK)
        c.disc(CX + s * EYE_DX + 1.3 * K, EYE_Y - 1.5 * K, 1.3 * K, (255, 255, 255))


def face_idle():
    c = Canvas(W, H)
    eyes_round(c)
    c.arc(CX, MOUTH_Y - 9 * K, 9 * K, 35, 145, 2.4 * K, INK)
    return c


def face_attack():
    c = Canvas(W, H)
    eyes_round(c, 4.0)
    for s in (-1, 1):  # brows slanting down to the nose
        c.line(CX + s * (EYE_DX + 7 * K), EYE_Y - 10 * K, CX + s * (EYE_DX - 5 * K), EYE_Y - 5 * K, 2.8 * K, INK)
    c.rect(CX - 10 * K, MOUTH_Y - 3 * K, CX + 10 * K, MOUTH_Y + 4 * K, INK)
    c.rect(CX - 8.5 * K, MOUTH_Y - 1.6 * K, CX + 8.5 * K, MOUTH_Y + 2.6 * K, TEETH)
    c.line(CX - 8.5 * K, MOUTH_Y + 0.5 * K, CX + 8.5 * K, MOUTH_Y + 0.5 * K, 1.0 * K, INK)
    return c


def face_hit():
    c = Canvas(W, H)
    for s in (-1, 1):  # squeezed eyes: > <
        x = CX + s * EYE_DX
        c.line(x + s * 5 * K, EYE_Y - 4 * K, x - s * 4 * K, EYE_Y, 2.4 * K, INK)
        c.line(x - s * 4 * K, EYE_Y, x + s * 5 * K, EYE_Y + 4 * K, 2.4 * K, INK)
    c.ellipse(CX, MOUTH_Y + 1 * K, 6 * K, 7.5 * K, INK)
    c.ellipse(CX, MOUTH_Y + 2 * K, 4.2 * K, 5.5 * K, MOUTH)
    return c


def face_dead():
    c = Canvas(W, H)
    for s in (-1, 1):  # X eyes
        x = CX + s * EYE_DX
        r = 4.5 * K
        c.line(x - r, EYE_Y - r, x + r, EYE_Y + r, 2.4 * K, INK)
        c.line(x - r, EYE_Y + r, x + r, EYE_Y - r, 2.4 * K, INK)
    pts = [(CX + (-10 + i * 2.5) * K, MOUTH_Y + (2 + (1.6 if i % 2 else -1.6)) * K) for i in range(9)]
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], 2.0 * K, INK)
    return c


def face_win():
    c = Canvas(W, H)
    for s in (-1, 1):  # happy closed eyes
        c.arc(CX + s * EYE_DX, EYE_Y + 2 * K, 5 * K, 200, 340, 2.4 * K, INK)
    top = MOUTH_Y - 3 * K  # big open smile: a half disc
    c.shade(lambda x, y: (x - CX) ** 2 + (y - top) ** 2 <= (11 * K) ** 2 and y >= top, INK,
            (CX - 12 * K, top - K, CX + 12 * K, top + 12 * K))
    c.shade(lambda x, y: (x - CX) ** 2 + (y - top) ** 2 <= (9 * K) ** 2 and y >= top + 1.4 * K, MOUTH,
            (CX - 10 * K, top, CX + 10 * K, top + 10 * K))
    c.ellipse(CX, MOUTH_Y + 4 * K, 5 * K, 2.4 * K, TONGUE)
    return c


def face_stun():
    c = Canvas(W, H)
    for s in (-1, 1):  # dizzy spirals
        x = CX + s * EYE_DX
        for k in range(3):
            c.arc(x, EYE_Y, (1.5 + k * 1.6) * K, k * 40, 270 + k * 40, 1.3 * K, INK)
    pts = [(CX + (-8 + i * 2) * K, MOUTH_Y + math.sin(i * 1.2) * 2 * K) for i in range(9)]
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], 2.0 * K, INK)
    return c


def checker(size=128, cells=8, a=(214, 214, 208), b=(184, 188, 186), line=(150, 156, 160)):
    c = Canvas(size, size, (0, 0, 0, 255))
    step = size // cells
    for y in range(size):
        for x in range(size):
            col = a if ((x // step) + (y // step)) % 2 == 0 else b
            if x % step == 0 or y % step == 0:
                col = line
            c.px[y * size + x] = [col[0], col[1], col[2], 255]
    return c


def _hash(x, y, seed):
    """A repeatable 0..1 value per lattice point (tiles seamlessly with wrap)."""
    n = (x * 374761393 + y * 668265263 + seed * 982451653) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


def _value_noise(x, y, cells, seed):
    """Smooth noise that wraps every `cells` lattice steps (x, y in 0..1)."""
    gx, gy = x * cells, y * cells
    x0, y0 = int(math.floor(gx)), int(math.floor(gy))
    fx, fy = gx - x0, gy - y0
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    v = lambda i, j: _hash(i % cells, j % cells, seed)
    top = v(x0, y0) * (1 - sx) + v(x0 + 1, y0) * sx
    bottom = v(x0, y0 + 1) * (1 - sx) + v(x0 + 1, y0 + 1) * sx
    return top * (1 - sy) + bottom * sy


def ground(size, base, dark, light, seed, tiles=0, grout=(0, 0, 0), blades=False):
    """A tiling floor: two octaves of noise between dark and light around
    base, optional square tiles with grout lines, optional grass blades."""
    c = Canvas(size, size, (0, 0, 0, 255))
    for y in range(size):
        for x in range(size):
            u, v = x / size, y / size
            n = 0.65 * _value_noise(u, v, 8, seed) + 0.35 * _value_noise(u, v, 32, seed + 1)
            t = (n - 0.5) * 2
            col = [base[i] + (light[i] - base[i]) * t if t > 0 else base[i] + (base[i] - dark[i]) * t for i in range(3)]
            if blades and _hash(x, y, seed + 7) > 0.93:
                col = [min(255, v * 1.25) for v in col]
            if tiles:
                step = size // tiles
                if x % step in (0, step - 1) or y % step in (0, step - 1):
                    col = [col[i] * 0.45 + grout[i] * 0.55 for i in range(3)]
            c.px[y * size + x] = [int(max(0, min(255, round(v)))) for v in col] + [255]
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    made = {
        "face_idle.png": face_idle(),
        "face_attack.png": face_attack(),
        "face_hit.png": face_hit(),
        "face_dead.png": face_dead(),
        "face_win.png": face_win(),
        "face_stun.png": face_stun(),
        "checker.png": checker(),
        # The arenas' floors, one tile per two metres (make_duel_content.py).
        "floor_grass.png": ground(128, (110, 134, 82), (84, 108, 60), (140, 160, 100), 11, blades=True),
        "floor_concrete.png": ground(128, (86, 90, 100), (66, 70, 80), (110, 114, 124), 23, tiles=2, grout=(40, 42, 48)),
        "floor_sand.png": ground(128, (204, 172, 120), (176, 142, 96), (226, 200, 150), 37),
    }
    for name, canvas in made.items():
        canvas.png(os.path.join(OUT, name))
    print("wrote", ", ".join(sorted(made)), "to", os.path.relpath(OUT, ROOT), file=sys.stderr)


if __name__ == "__main__":
    main()
