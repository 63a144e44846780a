"""Pictures of the main menu, the settings panel and the tutorial, painted from signed distances so the
same script always writes the same PNG bytes: round icon buttons with a white glyph, the red dot, the
diamond, the switch marks, the close button, the new-unlock badge and the tutorial's ring."""

import math

from . import pictures, style


def _segment(px, py, ax, ay, bx, by):
    """Distance from a point to the segment a-b."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def _polygon(px, py, points):
    """Signed distance to a closed polygon (negative inside)."""
    distance = min(_segment(px, py, *points[i], *points[(i + 1) % len(points)]) for i in range(len(points)))
    inside = False
    for i in range(len(points)):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
        if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
            inside = not inside
    return -distance if inside else distance


# Glyphs: signed distance in a unit square, x to the right and y downward from -1 to 1.

def _glyph_cannon(x, y):
    wheel = math.hypot(x + 0.15, y - 0.35) - 0.32
    barrel = _polygon(x, y, [(-0.35, 0.15), (0.55, -0.55), (0.75, -0.3), (-0.1, 0.4)])
    base = pictures.rounded_box_distance(x, y - 0.62, 0.7, 0.12, 0.08)
    return min(wheel, barrel, base)


def _glyph_scenes(x, y):
    frame = abs(pictures.rounded_box_distance(x, y, 0.72, 0.56, 0.12)) - 0.08
    mountains = _polygon(x, y, [(-0.62, 0.46), (-0.2, -0.12), (0.05, 0.18), (0.28, -0.05), (0.62, 0.46)])
    sun = math.hypot(x - 0.32, y + 0.28) - 0.13
    return min(frame, mountains, sun)


def _glyph_fire(x, y):
    outer = _polygon(x, y, [(0, -0.8), (0.3, -0.35), (0.55, -0.5), (0.55, 0.25), (0.3, 0.65), (-0.3, 0.65),
                            (-0.55, 0.25), (-0.45, -0.25), (-0.2, -0.05)])
    core = math.hypot(x, y - 0.35) - 0.22
    return max(outer, -core)


def _glyph_trophy(x, y):
    cup = _polygon(x, y, [(-0.5, -0.65), (0.5, -0.65), (0.38, -0.05), (0.12, 0.15), (-0.12, 0.15), (-0.38, -0.05)])
    stem = pictures.rounded_box_distance(x, y - 0.32, 0.08, 0.18, 0.02)
    base = pictures.rounded_box_distance(x, y - 0.6, 0.38, 0.1, 0.05)
    handles = min(abs(math.hypot(x + 0.5, y + 0.38) - 0.2) - 0.06, abs(math.hypot(x - 0.5, y + 0.38) - 0.2) - 0.06)
    return min(cup, stem, base, handles)


def _glyph_gear(x, y):
    r = math.hypot(x, y)
    angle = math.atan2(y, x)
    teeth = 0.62 + 0.14 * max(-1.0, min(1.0, 3 * math.cos(8 * angle)))
    return max(r - teeth, -(r - 0.24))


def _glyph_speaker(x, y):
    body = _polygon(x, y, [(-0.7, -0.22), (-0.38, -0.22), (0.0, -0.6), (0.0, 0.6), (-0.38, 0.22), (-0.7, 0.22)])
    waves = min(abs(math.hypot(x - 0.0, y) - r) - 0.07 for r in (0.35, 0.62)) if x > 0.12 else 9.0
    return min(body, max(waves, abs(y) - 0.6 + 0.5 * max(0.0, x)))


def _glyph_vibrate(x, y):
    phone = abs(pictures.rounded_box_distance(x, y, 0.3, 0.58, 0.1)) - 0.08
    lines = min(pictures.rounded_box_distance(abs(x) - 0.58, y, 0.05, 0.3, 0.04),
                pictures.rounded_box_distance(abs(x) - 0.78, y, 0.05, 0.18, 0.04))
    return min(phone, lines)


def _glyph_cross(x, y):
    return min(_segment(x, y, -0.45, -0.45, 0.45, 0.45), _segment(x, y, -0.45, 0.45, 0.45, -0.45)) - 0.14


GLYPHS = {"cannon": _glyph_cannon, "scenes": _glyph_scenes, "fire": _glyph_fire, "trophy": _glyph_trophy,
          "gear": _glyph_gear, "speaker": _glyph_speaker, "vibrate": _glyph_vibrate, "cross": _glyph_cross}


def round_button(colors, glyph, size=128):
    """A glossy round button in a palette triple with a white glyph on it."""
    top, bottom, rim = colors
    c = size / 2
    shape = GLYPHS[glyph]

    def pixel(x, y):
        px, py = x + 0.5 - c, y + 0.5 - c
        r = math.hypot(px, py)
        outer = pictures.coverage(r - (c - 2))
        body = pictures.mix(top, bottom, y / size)
        face = pictures.mix(rim, body, pictures.coverage(r - (c - 9)))
        gloss = 0.22 * pictures.smoothstep(c * 0.2, -c * 0.9, py) * pictures.coverage(r - (c - 14))
        face = tuple(min(1.0, v + gloss) for v in face)
        unit = size * 0.3
        ink = pictures.coverage(shape(px / unit, py / unit) * unit)
        return (*pictures.mix(face, (1, 1, 1), ink), outer)
    return pictures.png_bytes(size, size, pixel)


def red_dot(size=40):
    c = size / 2

    def pixel(x, y):
        r = math.hypot(x + 0.5 - c, y + 0.5 - c)
        color = pictures.mix((1, 1, 1), style.RED[1], pictures.coverage(r - (c - 6)))
        return (*color, pictures.coverage(r - (c - 1)))
    return pictures.png_bytes(size, size, pixel)


def diamond(size=72):
    """A cut gem: a bright crown over a darker pavilion."""
    unit = size / 2

    def pixel(x, y):
        px, py = (x + 0.5 - unit) / unit, (y + 0.5 - unit) / unit
        outline = _polygon(px, py, [(-0.9, -0.3), (-0.5, -0.75), (0.5, -0.75), (0.9, -0.3), (0, 0.85)])
        crown = py < -0.3
        base = (0.55, 0.95, 1.0) if crown else (0.2, 0.62, 0.98)
        if not crown and px > 0:
            base = (0.12, 0.45, 0.86)
        facet = min(abs(_segment(px, py, -0.5, -0.3, 0, 0.85)), abs(_segment(px, py, 0.5, -0.3, 0, 0.85)))
        color = pictures.mix((0.9, 1.0, 1.0), base, pictures.smoothstep(0.0, 0.06, facet))
        return (*color, pictures.coverage(outline * unit))
    return pictures.png_bytes(size, size, pixel)


def off_mark(size=128):
    """The "off" mark over a switch: a red ring with a slash."""
    c = size / 2

    def pixel(x, y):
        px, py = x + 0.5 - c, y + 0.5 - c
        ring = abs(math.hypot(px, py) - (c - 10)) - 7
        slash = _segment(px, py, -(c - 18) * 0.7, -(c - 18) * 0.7, (c - 18) * 0.7, (c - 18) * 0.7) - 7
        return (*style.RED[1], pictures.coverage(min(ring, slash)))
    return pictures.png_bytes(size, size, pixel)


def badge(size=200):
    """The new-unlock badge: a gold star burst behind the item's icon."""
    c = size / 2

    def pixel(x, y):
        px, py = x + 0.5 - c, y + 0.5 - c
        angle = math.atan2(py, px)
        r = math.hypot(px, py)
        edge = c * (0.8 + 0.12 * math.cos(12 * angle))
        color = pictures.mix(style.GOLD[0], style.GOLD[1], r / c)
        return (*color, pictures.coverage(r - edge) * 0.95)
    return pictures.png_bytes(size, size, pixel)


def ring(size=256, width=10):
    """The tutorial's ring around the spot to touch."""
    c = size / 2

    def pixel(x, y):
        r = math.hypot(x + 0.5 - c, y + 0.5 - c)
        return (1.0, 0.92, 0.5, pictures.coverage(abs(r - (c - width)) - width / 2))
    return pictures.png_bytes(size, size, pixel)


def white(size=8):
    return pictures.png_bytes(size, size, lambda x, y: (1, 1, 1, 1))
