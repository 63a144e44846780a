"""Pictures of the shops, painted from formulas like the rest of the game: the icons of the 22 cannons,
the 5 super fires and the 10 scenes (the names "UIAssets/<id>" that the shops, the spin wheel and the
rewards load), the random-scene picture, the buy mark, and the cells' cards, bars, padlock, red dot,
diamond and buttons."""

import math
import random

from cannon_content import turrets

from . import backgrounds, pictures, style

cover = pictures.coverage
box = pictures.rounded_box_distance
mix = pictures.mix


def _circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def _segment(px, py, ax, ay, bx, by, r):
    """Distance to a capsule from a to b of radius r."""
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - ax - vx * t, py - ay - vy * t) - r


def _over(base, color, alpha):
    """color painted over base with coverage alpha; base and the result are (r, g, b, a)."""
    a = alpha * (color[3] if len(color) > 3 else 1.0)
    out_a = a + base[3] * (1 - a)
    if out_a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    rgb = tuple((color[i] * a + base[i] * base[3] * (1 - a)) / out_a for i in range(3))
    return (*rgb, out_a)


def _shade(color, amount):
    return tuple(max(0.0, min(1.0, c * amount)) for c in color[:3])


def _badge(size, top, bottom, px, py):
    """The rounded tile every icon stands on."""
    half = size / 2 - 2
    inside = cover(box(px, py, half, half, size * 0.2))
    rim = cover(box(px, py, half - 5, half - 5, size * 0.2 - 5))
    face = mix(top, bottom, (py + size / 2) / size)
    return (*mix(_shade(bottom, 0.6), face, rim), inside)


# Cannons ---------------------------------------------------------------------------------------------

def cannon_icon(cannon_id, size=160):
    """A cannon in its own colours: barrel raised to the right, body, wheel (or drum) below."""
    model = turrets.MODELS[cannon_id]
    main = turrets.PALETTE[model["main"]][:3]
    accent = turrets.PALETTE[model["accent"]][:3]
    length = 30 + model["length"] * 26
    radius = 8 + model["radius"] * 40
    angle = math.radians(32)
    cx, cy = -18, 14

    def pixel(x, y):
        px, py = x + 0.5 - size / 2, size / 2 - (y + 0.5)
        color = _badge(size, (0.3, 0.42, 0.78), (0.12, 0.16, 0.34), px, -py)
        # Shadow on the ground.
        color = _over(color, (0, 0, 0, 0.25), cover((math.hypot((px + 6) / 52, (py + 52) / 10) - 1) * 10))
        tip_x, tip_y = cx + math.cos(angle) * length, cy + math.sin(angle) * length
        barrel = _segment(px, py, cx, cy, tip_x, tip_y, radius)
        color = _over(color, (*_shade(main, 0.55), 1), cover(barrel))
        color = _over(color, (*main, 1), cover(barrel + 3))
        shine = _segment(px, py, cx, cy + radius * 0.45, tip_x, tip_y + radius * 0.45, radius * 0.22)
        color = _over(color, (1, 1, 1, 0.35), cover(shine))
        ring = _segment(px, py, cx + math.cos(angle) * (length - 8), cy + math.sin(angle) * (length - 8),
                        tip_x, tip_y, radius + 3)
        color = _over(color, (*accent, 1), cover(ring))
        body = _circle(px, py, cx, cy, 26)
        color = _over(color, (*_shade(main, 0.6), 1), cover(body))
        color = _over(color, (*main, 1), cover(body + 3))
        color = _over(color, (1, 1, 1, 0.3), cover(_circle(px, py, cx - 8, cy + 9, 8)))
        if model["base"] in ("wheels2", "wheels4", "wide"):
            wheel = _circle(px, py, cx - 4, cy - 26, 24)
            color = _over(color, (*_shade(accent, 0.5), 1), cover(wheel))
            color = _over(color, (*accent, 1), cover(wheel + 5))
            color = _over(color, (*_shade(accent, 0.5), 1), cover(_circle(px, py, cx - 4, cy - 26, 6)))
        else:
            stand = box(px - (cx - 2), py - (cy - 30), 34, 16, 8)
            color = _over(color, (*_shade(accent, 0.55), 1), cover(stand))
            color = _over(color, (*accent, 1), cover(stand + 3))
        return color
    return pictures.png_bytes(size, size, pixel)


# Super fires -----------------------------------------------------------------------------------------

SKILL_COLORS = {
    "SF_01": ((1.0, 0.62, 0.24), (0.8, 0.2, 0.1)),    # a big shell
    "SF_02": ((0.98, 0.84, 0.3), (0.82, 0.42, 0.08)),  # many shells
    "SF_03": ((0.5, 0.9, 1.0), (0.1, 0.4, 0.9)),       # laser
    "SF_04": ((0.7, 0.5, 1.0), (0.26, 0.08, 0.5)),     # black hole
    "SF_05": ((1.0, 0.5, 0.4), (0.7, 0.1, 0.2)),       # continuous fire
}


def _shell(color, px, py, cx, cy, r):
    d = _circle(px, py, cx, cy, r)
    color = _over(color, (0.1, 0.1, 0.14, 1), cover(d))
    color = _over(color, (0.3, 0.3, 0.36, 1), cover(d + 3))
    return _over(color, (1, 1, 1, 0.55), cover(_circle(px, py, cx - r * 0.35, cy + r * 0.35, r * 0.28)))


def skill_icon(skill_id, size=128):
    top, bottom = SKILL_COLORS[skill_id]

    def pixel(x, y):
        px, py = x + 0.5 - size / 2, size / 2 - (y + 0.5)
        color = _badge(size, top, bottom, px, -py)
        if skill_id == "SF_01":
            color = _over(color, (1, 0.9, 0.5, 0.5), cover(_circle(px, py, 0, 0, 40)))
            color = _shell(color, px, py, 0, 0, 32)
        elif skill_id == "SF_02":
            for cx, cy in ((-22, -14), (22, -14), (0, 20)):
                color = _shell(color, px, py, cx, cy, 17)
        elif skill_id == "SF_03":
            beam = _segment(px, py, -44, -30, 44, 30, 9)
            color = _over(color, (0.7, 1, 1, 0.6), cover(beam - 7))
            color = _over(color, (1, 1, 1, 1), cover(beam))
            color = _over(color, (1, 1, 1, 1), cover(_circle(px, py, 44, 30, 12)))
        elif skill_id == "SF_05":
            for i, (cx, cy) in enumerate(((-34, -26), (-10, -6), (14, 14), (38, 34))):
                color = _shell(color, px, py, cx, cy, 9 + i * 2)
        else:
            r = math.hypot(px, py)
            swirl = math.sin(math.atan2(py, px) * 3 + r * 0.18) * 0.5 + 0.5
            color = _over(color, (*mix((0.9, 0.7, 1.0), (0.35, 0.1, 0.6), r / 48), 1), cover(r - 46) * swirl)
            color = _over(color, (0.02, 0.0, 0.05, 1), cover(r - 20))
        return color
    return pictures.png_bytes(size, size, pixel)


# Scenes ----------------------------------------------------------------------------------------------

THUMB = (260, 170)


def scene_thumb(theme, width=THUMB[0], height=THUMB[1]):
    """The scene as the player sees it: its sky, its sun or moon, the islands, the sea and the grass."""
    sky_top, sky_horizon, glow = theme["sky"]
    sun_core, sun_halo = theme["sun"]
    rng = random.Random(width * 31 + int(sky_top[0] * 1000))
    stars = [(rng.random() * width, rng.random() * height * 0.5) for _ in range(theme.get("stars", 0) // 8)]
    horizon = height * 0.6

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        inside = cover(box(px - width / 2, py - height / 2, width / 2 - 2, height / 2 - 2, 18))
        t = min(1.0, py / horizon)
        color = (*mix(sky_top, sky_horizon, t), 1.0)
        color = _over(color, (*glow, 1), max(0.0, 1 - abs(py - horizon) / 30) * 0.5)
        for sx, sy in stars:
            color = _over(color, (1, 1, 1, 1), cover(math.hypot(px - sx, py - sy) - 1.2))
        sun = math.hypot(px - width * 0.72, py - height * 0.26)
        color = _over(color, (*sun_halo, 0.45), cover(sun - 26))
        color = _over(color, (*sun_core, 1), cover(sun - 15))
        hill = horizon - 18 * math.exp(-((px - width * 0.28) / 40) ** 2) - 12 * math.exp(-((px - width * 0.82) / 30) ** 2)
        color = _over(color, theme["hill"], cover(hill - py))
        water = theme["water"]
        if py > horizon:
            shine = 0.1 * math.sin(px * 0.3 + py * 0.9) * (py - horizon) / (height - horizon)
            color = _over(color, (*[min(1, c + shine) for c in water[:3]], 1), 1.0)
        grass = height - 26 + 6 * math.sin(px / 30)
        color = _over(color, theme["grass"], cover(grass - py))
        color = _over(color, (*_shade(theme["grass"], 0.75), 1), cover(grass + 6 - py) * 0.6)
        rim = cover(box(px - width / 2, py - height / 2, width / 2 - 6, height / 2 - 6, 14))
        color = (*mix((1, 1, 1), color[:3], rim), color[3])
        return (*color[:3], inside)
    return pictures.png_bytes(width, height, pixel)


def random_thumb(width=THUMB[0], height=THUMB[1]):
    """The random choice: the skies of several scenes in bands behind a die."""
    skies = [backgrounds.THEMES[scene]["sky"][0] for scene in ("Scenes_20", "Scenes_23", "Scenes_24", "Scenes_27", "Scenes_21")]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        inside = cover(box(px - width / 2, py - height / 2, width / 2 - 2, height / 2 - 2, 18))
        band = (px + py * 0.6) / (width + height * 0.6) * (len(skies) - 1)
        i = min(len(skies) - 2, int(band))
        color = (*mix(skies[i], skies[i + 1], pictures.smoothstep(0.35, 0.65, band - i)), 1)
        dx, dy = px - width / 2, py - height / 2
        c, s = math.cos(0.3), math.sin(0.3)
        rx, ry = dx * c - dy * s, dx * s + dy * c
        die = box(rx, ry, 50, 50, 14)
        color = _over(color, (0, 0, 0, 0.3), cover(box(rx + 5, ry + 6, 50, 50, 14)))
        color = _over(color, (0.82, 0.84, 0.9, 1), cover(die))
        color = _over(color, (1, 1, 1, 1), cover(die + 4))
        for ox, oy in ((-24, -24), (24, 24), (0, 0), (-24, 24), (24, -24)):
            color = _over(color, (0.86, 0.16, 0.2, 1), cover(math.hypot(rx - ox, ry - oy) - 8))
        rim = cover(box(dx, dy, width / 2 - 6, height / 2 - 6, 14))
        color = (*mix((1, 1, 1), color[:3], rim), color[3])
        return (*color[:3], inside)
    return pictures.png_bytes(width, height, pixel)


# Marks and widgets -----------------------------------------------------------------------------------

def _padlock(color, px, py, scale, open_shackle=False, body=(0.98, 0.8, 0.3)):
    shackle_dx = 10 * scale if open_shackle else 0
    arch = abs(math.hypot(px - shackle_dx, py - 8 * scale) - 14 * scale) - 4.5 * scale
    if py < 8 * scale:
        arch = max(arch, -1) if abs(abs(px - shackle_dx) - 14 * scale) < 4.5 * scale and py > -4 * scale else 9e9
        arch = min(arch, abs(abs(px - shackle_dx) - 14 * scale) - 4.5 * scale if py > -4 * scale else 9e9)
    color = _over(color, (0.35, 0.36, 0.42, 1), cover(arch))
    lock = box(px, py + 14 * scale, 22 * scale, 17 * scale, 5 * scale)
    color = _over(color, (*_shade(body, 0.6), 1), cover(lock))
    color = _over(color, (*body, 1), cover(lock + 2.5 * scale))
    return _over(color, (0.25, 0.18, 0.05, 1), cover(_segment(px, py, 0, -10 * scale, 0, -18 * scale, 3.5 * scale)))


def buy_mark(width=150, height=64):
    """The buy mark of a scene or skill in reach: a gold pill with an open padlock."""
    top, bottom, rim = style.GOLD

    def pixel(x, y):
        px, py = x + 0.5 - width / 2, height / 2 - (y + 0.5)
        outer = cover(box(px, py, width / 2 - 2, height / 2 - 2, height / 2 - 2))
        face = cover(box(px, py - 3, width / 2 - 5, height / 2 - 6, height / 2 - 6))
        color = (*mix(rim, mix(top, bottom, (height / 2 - py) / height), face), 1)
        color = _over(color, (1, 1, 1, 0.25), cover(box(px, py - height * 0.22, width / 2 - 18, height * 0.14, 8)))
        color = _padlock(color, px, py - 2, 0.9, open_shackle=True, body=(1, 1, 1))
        return (*color[:3], outer)
    return pictures.png_bytes(width, height, pixel)


def padlock(size=96):
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, size / 2 - (y + 0.5)
        color = _over((0, 0, 0, 0), (0, 0, 0, 0.35), cover(_circle(px, py, 0, 0, size / 2 - 2)))
        return _padlock(color, px, py + 4, size / 64)
    return pictures.png_bytes(size, size, pixel)


def red_dot(size=36):
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size / 2
        d = math.hypot(px, py)
        color = _over((0, 0, 0, 0), (1, 1, 1, 1), cover(d - size / 2 + 1))
        color = _over(color, (0.92, 0.12, 0.16, 1), cover(d - size / 2 + 4))
        return _over(color, (1, 1, 1, 0.45), cover(math.hypot(px + 4, py + 4) - 4))
    return pictures.png_bytes(size, size, pixel)


def diamond(size=56):
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, size / 2 - (y + 0.5)
        u, v = px / (size * 0.46), py / (size * 0.46)
        # A cut gem: a flat crown above, a point below.
        inside = -(max(abs(u) * 0.8 + max(v, 0) * 1.6 - 0.9, abs(u) + max(-v, 0) * 0.9 - 0.9, v - 0.45)) * size * 0.4
        facet = 0.75 + 0.25 * math.copysign(1, u) * (1 if v > 0 else -1)
        color = mix((0.3, 0.85, 1.0), (0.75, 0.98, 1.0), facet - 0.5)
        if v > 0.2:
            color = mix(color, (1, 1, 1), 0.35)
        return (*color, cover(-inside))
    return pictures.png_bytes(size, size, pixel)


def close_button(size=84):
    top, bottom, rim = style.RED

    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size / 2
        d = math.hypot(px, py)
        color = _over((0, 0, 0, 0), (*rim, 1), cover(d - size / 2 + 2))
        color = _over(color, (*mix(top, bottom, (py + size / 2) / size), 1), cover(d - size / 2 + 7))
        cross = min(_segment(px, py, -14, -14, 14, 14, 5), _segment(px, py, -14, 14, 14, -14, 5))
        return _over(color, (1, 1, 1, 1), cover(cross))
    return pictures.png_bytes(size, size, pixel)


def video_icon(size=56):
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size / 2
        screen = box(px, py, size / 2 - 3, size * 0.36, 9)
        color = _over((0, 0, 0, 0), (1, 1, 1, 1), cover(screen))
        tri = max(-px - 9, px * 0.5 + abs(py) - 8) * 1.2
        return _over(color, (0.16, 0.6, 0.22, 1), cover(tri))
    return pictures.png_bytes(size, size, pixel)


def cell_card(width, height, top, bottom, rim, radius=26):
    """The face of a shop cell."""
    def pixel(x, y):
        px, py = x + 0.5 - width / 2, y + 0.5 - height / 2
        outer = cover(box(px, py, width / 2 - 2, height / 2 - 2, radius))
        face = cover(box(px, py, width / 2 - 7, height / 2 - 7, radius - 5))
        color = mix(rim, mix(top, bottom, y / height), face)
        color = mix(color, (1, 1, 1), cover(box(px, py + height * 0.3, width / 2 - 20, height * 0.12, 12)) * 0.12)
        return (*color, outer)
    return pictures.png_bytes(width, height, pixel)


def bar(width, height, color):
    def pixel(x, y):
        px, py = x + 0.5 - width / 2, y + 0.5 - height / 2
        outer = cover(box(px, py, width / 2 - 1, height / 2 - 1, height / 2 - 1))
        shine = 1.0 + 0.25 * (1 - y / height)
        return (*_shade(color, shine), outer)
    return pictures.png_bytes(width, height, pixel)


def gradient(top, bottom, height=256):
    def pixel(x, y):
        return (*mix(top, bottom, y / (height - 1)), 1)
    return pictures.png_bytes(4, height, pixel)


def spotlight(size=256):
    """The soft light the cannons stand in."""
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size / 2
        d = math.hypot(px, py) / (size / 2)
        return (0.55, 0.7, 1.0, 0.35 * max(0.0, 1 - d) ** 1.5)
    return pictures.png_bytes(size, size, pixel)
