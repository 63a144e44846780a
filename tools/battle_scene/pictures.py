"""Pictures of the battle scene, painted from formulas with smooth edges: textures for the blocks, the
background scenes and the particles, and the HUD's sprites. Painters return PNG bytes, so the same
script always writes the same files."""

import math
import multiprocessing
import os
import random
import struct
import zlib


def png_bytes(width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) floats in 0..1, y counted from the top row."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(max(0, min(255, round(255 * c))) for c in pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


_PENDING = []  # the painters of paint_all, for its forked workers to call by index


def _paint_pending(index):
    return _PENDING[index]()


def paint_all(painters):
    """painters: {path: a function of no arguments that returns a picture's bytes}. Paints them in forked
    worker processes, several at once (each the same bytes as painted alone), and returns {path: bytes} in
    the same order."""
    global _PENDING
    _PENDING = list(painters.values())
    workers = min(len(_PENDING), os.cpu_count() or 1, 8)
    try:
        if workers <= 1 or "fork" not in multiprocessing.get_all_start_methods():
            return {path: paint() for path, paint in painters.items()}
        with multiprocessing.get_context("fork").Pool(workers) as pool:
            return dict(zip(painters, pool.map(_paint_pending, range(len(_PENDING)), chunksize=1)))
    finally:
        _PENDING = []


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smoothstep(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def rounded_box_distance(px, py, half_w, half_h, radius):
    """Signed distance from a point (relative to the centre) to a rounded rectangle; negative inside."""
    qx, qy = abs(px) - half_w + radius, abs(py) - half_h + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def coverage(distance):
    """Edge coverage of a pixel from its centre's signed distance: one pixel of smoothing."""
    return max(0.0, min(1.0, 0.5 - distance))


# Particles --------------------------------------------------------------------------------------------

def soft_dot(size=64):
    """A round glow, brightest in the middle, fading to nothing at the rim."""
    c = (size - 1) / 2

    def pixel(x, y):
        r = math.hypot(x - c, y - c) / (size / 2)
        a = max(0.0, 1.0 - r) ** 1.6
        return (1, 1, 1, a)
    return png_bytes(size, size, pixel)


def puff(size=64, seed=7):
    """A smoke puff: a soft disc with a lumpy edge."""
    rng = random.Random(seed)
    c = (size - 1) / 2
    bumps = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.05, 0.12), rng.randint(3, 7)) for _ in range(4)]

    def pixel(x, y):
        angle = math.atan2(y - c, x - c)
        edge = 0.8 + sum(depth * math.sin(count * angle + phase) for phase, depth, count in bumps)
        r = math.hypot(x - c, y - c) / (size / 2)
        a = smoothstep(edge, edge * 0.45, r) * (0.75 + 0.25 * (1 - r))
        return (1, 1, 1, a)
    return png_bytes(size, size, pixel)


def spark(size=64):
    """A four-pointed glint for glass and sparks."""
    c = (size - 1) / 2

    def pixel(x, y):
        dx, dy = abs(x - c) / (size / 2), abs(y - c) / (size / 2)
        rays = max(0.0, 1.0 - dx * 6 - dy) ** 2 + max(0.0, 1.0 - dy * 6 - dx) ** 2
        core = max(0.0, 1.0 - math.hypot(dx, dy) * 2.2) ** 2
        return (1, 1, 1, min(1.0, rays + core))
    return png_bytes(size, size, pixel)


# Blocks -----------------------------------------------------------------------------------------------

def _bevel(u, v, width):
    """Light on the top-left rims, shade on the bottom-right ones, a dark seam at the very edge."""
    edge = min(u, v, 1 - u, 1 - v)
    if edge < 0.02:
        return 0.55
    if edge < width:
        return 1.08 if (u < width or v < width) and min(1 - u, 1 - v) > edge else 0.78
    return 1.0


def block_panel(size=128, seed=1):
    """A crate face: bevelled rim and an inset panel with a groove."""
    rng = random.Random(seed)
    grain = [rng.uniform(-0.025, 0.025) for _ in range(size * size)]

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        shade = _bevel(u, v, 0.07)
        inner = min(u, v, 1 - u, 1 - v)
        if 0.17 < inner < 0.2:
            shade *= 0.8
        elif 0.2 <= inner < 0.22:
            shade *= 1.06
        value = shade + grain[y * size + x]
        return (value, value, value, 1)
    return png_bytes(size, size, pixel)


def block_planks(size=128, seed=2):
    """Wooden boards with grain."""
    rng = random.Random(seed)
    boards = 4
    tones = [rng.uniform(0.9, 1.02) for _ in range(boards)]
    phases = [rng.uniform(0, 6.28) for _ in range(boards)]

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        board = min(boards - 1, int(v * boards))
        local = v * boards - board
        seam = 0.62 if local < 0.06 else 1.0
        grain = 0.05 * math.sin(u * 40 + phases[board] + 3 * math.sin(u * 7 + phases[board]))
        value = (tones[board] + grain) * seam * _bevel(u, v, 0.05)
        return (value, value, value, 1)
    return png_bytes(size, size, pixel)


def block_bricks(size=128, seed=3):
    """Stone bricks laid in offset rows."""
    rng = random.Random(seed)
    rows, columns = 4, 2
    tones = [rng.uniform(0.88, 1.04) for _ in range(rows * (columns + 1))]

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        row = min(rows - 1, int(v * rows))
        shifted = u * columns + (0.5 if row % 2 else 0.0)
        column = int(shifted)
        lu, lv = shifted - column, v * rows - row
        mortar = lu < 0.04 or lu > 0.96 or lv < 0.06 or lv > 0.94
        value = 0.66 if mortar else tones[row * (columns + 1) + column] * (1.0 - 0.08 * lv)
        value *= _bevel(u, v, 0.03)
        return (value, value, value, 1)
    return png_bytes(size, size, pixel)


_GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#.."],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#"],
}


def tnt(size=128):
    """A red crate with a cream band lettered TNT."""
    red, dark, cream, ink = (0.86, 0.14, 0.1), (0.5, 0.05, 0.04), (1.0, 0.93, 0.75), (0.45, 0.06, 0.04)
    cell = 6
    text_w, text_h = (3 * 5 + 2) * cell, 5 * cell
    left, top = (size - text_w) // 2, (size - text_h) // 2

    def letter_at(x, y):
        gx, gy = (x - left) // cell, (y - top) // cell
        if not (0 <= gy < 5 and 0 <= gx < 17) or gx % 6 == 5:
            return False
        return _GLYPHS["TNT"[gx // 6]][gy][gx % 6] == "#"

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        band = abs(v - 0.5) < 0.2
        rgb = cream if band else red
        if band and letter_at(x, y):
            rgb = ink
        if abs(abs(v - 0.5) - 0.2) < 0.015:
            rgb = dark
        shade = _bevel(u, v, 0.06)
        return (rgb[0] * shade, rgb[1] * shade, rgb[2] * shade, 1)
    return png_bytes(size, size, pixel)


# Background scenes ------------------------------------------------------------------------------------

def sky(top, horizon, glow, stars=0, height=256, seed=11, cap=0):
    """A vertical gradient from the top colour to the horizon, with a band of glow above the horizon
    and, for night skies, a scatter of stars; `cap` rows of the plain top colour above the gradient."""
    rng = random.Random(seed)
    width = 64
    points = {(rng.randrange(width), rng.randrange(int(height * 0.7)) + cap): rng.uniform(0.4, 1.0)
              for _ in range(stars)}

    def pixel(x, y):
        t = max(0, y - cap) / (height - 1)  # 0 at the top of the gradient
        rgb = mix(top, horizon, t ** 1.4)
        rgb = mix(rgb, glow, smoothstep(0.7, 1.0, t) * 0.6)
        star = points.get((x, y), 0.0)
        rgb = mix(rgb, (1, 1, 1), star)
        return (*rgb, 1)
    return png_bytes(width, height + cap, pixel)


def ripples(size=128, seed=5):
    """A tileable, faint pattern of wave crests for the water (white, tinted by the material)."""
    rng = random.Random(seed)
    waves = [(rng.randint(1, 4), rng.randint(1, 4), rng.uniform(0, 6.28)) for _ in range(5)]

    def pixel(x, y):
        u, v = x / size, y / size
        h = sum(math.sin(2 * math.pi * (a * u + b * v) + p) for a, b, p in waves) / len(waves)
        crest = smoothstep(0.45, 0.75, h)
        value = 0.9 + 0.1 * h + 0.25 * crest
        return (value, value, value, 1)
    return png_bytes(size, size, pixel)


def speckle(size=128, seed=9):
    """Soft blotches of lighter and darker shade, tileable, for grass, sand and rock."""
    rng = random.Random(seed)
    blobs = [(rng.uniform(0, 1), rng.uniform(0, 1), rng.uniform(0.03, 0.09), rng.uniform(-0.09, 0.07))
             for _ in range(60)]

    def pixel(x, y):
        u, v = x / size, y / size
        value = 1.0
        for bx, by, radius, depth in blobs:
            # The nearest copy of the blob across the tile's edges, so the pattern repeats seamlessly.
            dx = min(abs(u - bx), 1 - abs(u - bx))
            dy = min(abs(v - by), 1 - abs(v - by))
            value += depth * smoothstep(radius, 0.0, math.hypot(dx, dy))
        return (value * 0.96, value * 0.96, value * 0.96, 1)
    return png_bytes(size, size, pixel)


def sun(core, halo, size=128):
    """A bright disc in a soft halo, for the sun or the moon."""
    c = (size - 1) / 2

    def pixel(x, y):
        r = math.hypot(x - c, y - c) / (size / 2)
        disc = coverage((r - 0.34) * size / 2)
        glow = max(0.0, 1.0 - r) ** 2.2 * 0.7
        rgb = mix(halo, core, disc)
        return (*rgb, min(1.0, disc + glow))
    return png_bytes(size, size, pixel)


# HUD --------------------------------------------------------------------------------------------------

def pill_button(top, bottom, rim, width=360, height=132):
    """A glossy pill: a vertical gradient, a darker rim below and a highlight across the upper half."""
    radius = height / 2 - 4
    half_w, half_h = width / 2 - 3, height / 2 - 3

    def pixel(x, y):
        px, py = x + 0.5 - width / 2, y + 0.5 - height / 2
        outer = coverage(rounded_box_distance(px, py, half_w, half_h, radius))
        # The face sits a little higher than the rim, which shows below it as a thick lower edge.
        face = coverage(rounded_box_distance(px, py + 5, half_w - 4, half_h - 6, radius - 5))
        t = (y / height)
        rgb = mix(rim, mix(top, bottom, t), face)
        shine = coverage(rounded_box_distance(px, py + height * 0.2, half_w - 18, half_h * 0.36, radius * 0.4))
        rgb = mix(rgb, (1, 1, 1), shine * 0.28)
        return (*rgb, outer)
    return png_bytes(width, height, pixel)
