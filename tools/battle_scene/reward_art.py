"""Pictures of the reward screens: the wheel's face, lamps, needle and hub, the reward icons, badges,
the buy, spin and video controls, the collection cells and the flying diamond. Painted from formulas in
the one palette of style.py; each painter returns PNG bytes."""

import math
import struct
import zlib

from . import pictures, style

DIAMOND_LIGHT, DIAMOND_MID, DIAMOND_DARK = (0.7, 0.97, 1.0), (0.22, 0.78, 0.98), (0.08, 0.42, 0.78)
WEDGE_A, WEDGE_B = (0.46, 0.22, 0.74), (0.18, 0.38, 0.86)


def _polygon_distance(px, py, points):
    """Signed distance to a convex or concave polygon (negative inside)."""
    inside = False
    best = float("inf")
    for i in range(len(points)):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % len(points)]
        if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy or 1)))
        best = min(best, math.hypot(px - x1 - t * dx, py - y1 - t * dy))
    return -best if inside else best


def _segment_distance(px, py, a, b):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - x1 - t * dx, py - y1 - t * dy)


def _decode(png):
    """pixel(x, y) -> (r, g, b, a) floats of a picture painted by pictures.png_bytes (RGBA, no filter)."""
    width, height = struct.unpack(">II", png[16:24])
    data, at = b"", 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        if kind == b"IDAT":
            data += png[at + 8:at + 8 + length]
        at += 12 + length
    raw = zlib.decompress(data)
    stride = 1 + 4 * width

    def pixel(x, y):
        if not (0 <= x < width and 0 <= y < height):
            return (0, 0, 0, 0)
        i = y * stride + 1 + 4 * x
        return tuple(c / 255 for c in raw[i:i + 4])
    return pixel


def _over(base, color, alpha):
    """`color` at `alpha` over an (r, g, b, a) pixel."""
    r, g, b, a = base
    out = alpha + a * (1 - alpha)
    if out <= 0:
        return (0, 0, 0, 0)
    mixed = [(c * alpha + bc * a * (1 - alpha)) / out for c, bc in zip(color, (r, g, b))]
    return (*mixed, out)


def _angle_from_up(dx, dy_up):
    """Degrees counter-clockwise from straight up, 0..360."""
    return math.degrees(math.atan2(-dx, dy_up)) % 360


# The wheel ---------------------------------------------------------------------------------------------

def wheel_face(size=560, bulbs=16):
    """Eight wedges in two alternating colours between gold spokes, inside a gold rim set with bulbs.
    Wedge i spans 45 i to 45 (i + 1) degrees counter-clockwise from straight up."""
    c = size / 2
    radius = c - 2
    rim = 30
    bulb_ring = radius - rim / 2
    bulb_at = [(c - bulb_ring * math.sin(math.radians(360 * k / bulbs + 11.25)),
                c - bulb_ring * math.cos(math.radians(360 * k / bulbs + 11.25))) for k in range(bulbs)]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        dx, dy = px - c, c - py
        r = math.hypot(dx, dy)
        edge = pictures.coverage(r - radius)
        if edge <= 0:
            return (0, 0, 0, 0)
        if r > radius - rim:
            shade = 0.75 + 0.25 * math.cos(math.radians(_angle_from_up(dx, dy) - 40))
            color = pictures.mix(style.GOLD[2], style.GOLD[0], shade)
            for bx, by in bulb_at:
                d = math.hypot(px - bx, py - by)
                if d < 12:
                    glow = pictures.coverage(d - 7)
                    color = pictures.mix(color, (1.0, 0.98, 0.85), max(glow, 0.5 * (1 - d / 12)))
            return (*color, edge)
        angle = _angle_from_up(dx, dy)
        wedge = int(angle // 45) % 8
        base = WEDGE_A if wedge % 2 == 0 else WEDGE_B
        color = pictures.mix(pictures.mix(base, (1, 1, 1), 0.18), base, min(1.0, r / (radius - rim)))
        # Spokes: the distance to the nearest wedge boundary, in pixels along the arc.
        off = min(angle % 45, 45 - angle % 45)
        spoke = pictures.coverage(math.radians(off) * r - 3)
        color = pictures.mix(color, style.GOLD[0], spoke)
        inner_rim = pictures.coverage(abs(r - (radius - rim)) - 3)
        color = pictures.mix(color, style.GOLD[2], inner_rim)
        return (*color, edge)
    return pictures.png_bytes(size, size, pixel)


def lamp_wedge(radius=250):
    """The lit lamp of one slice: a warm glow filling a 45-degree wedge pointing up, brightest at the
    rim. Its pivot is the bottom centre, the wheel's centre."""
    half = math.radians(22.5)
    width = int(math.ceil(2 * radius * math.sin(half))) + 4
    height = radius

    def pixel(x, y):
        dx, dy = x + 0.5 - width / 2, height - (y + 0.5)
        r = math.hypot(dx, dy)
        if r <= 0:
            return (0, 0, 0, 0)
        off = abs(math.atan2(dx, dy))
        inside = pictures.coverage(max(r - radius + 1, (off - half) * r + 1))
        a = inside * (0.22 + 0.4 * (r / radius) ** 2)
        return (1.0, 0.94, 0.55, a)
    return pictures.png_bytes(width, height, pixel)


def needle(width=60, height=170):
    """The wheel's pointer: a red arrow from the hub upward, with a light edge."""
    points = [(width / 2, 2), (width - 4, 66), (width / 2 + 10, 58), (width / 2 + 8, height - 4),
              (width / 2 - 8, height - 4), (width / 2 - 10, 58), (4, 66)]

    def pixel(x, y):
        d = _polygon_distance(x + 0.5, y + 0.5, points)
        a = pictures.coverage(d)
        if a <= 0:
            return (0, 0, 0, 0)
        body = pictures.mix(style.RED[0], style.RED[2], (x + 0.5) / width)
        return (*pictures.mix((1.0, 0.95, 0.8), body, pictures.coverage(d + 3)), a)
    return pictures.png_bytes(width, height, pixel)


def hub(size=150):
    """The spin control at the wheel's centre: a gold button with a video play sign."""
    c = size / 2
    tri = [(c - 18, c - 26), (c + 28, c), (c - 18, c + 26)]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        r = math.hypot(px - c, py - c)
        a = pictures.coverage(r - (c - 2))
        if a <= 0:
            return (0, 0, 0, 0)
        color = pictures.mix(style.GOLD[0], style.GOLD[1], py / size)
        color = pictures.mix(style.GOLD[2], color, pictures.coverage(r - (c - 9)))
        sign = pictures.coverage(_polygon_distance(px, py, tri) + 0.5)
        return (*pictures.mix(color, (1, 1, 1), sign), a)
    return pictures.png_bytes(size, size, pixel)


def starburst(size=420, rays=12):
    """Rays behind a won prize."""
    c = size / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - c, c - (y + 0.5)
        r = math.hypot(dx, dy) / c
        if r >= 1:
            return (0, 0, 0, 0)
        ray = 0.5 + 0.5 * math.cos(math.atan2(dy, dx) * rays)
        a = (1 - r) ** 1.5 * (0.25 + 0.6 * ray ** 3)
        return (1.0, 0.9, 0.45, a)
    return pictures.png_bytes(size, size, pixel)


# Icons -------------------------------------------------------------------------------------------------

def diamond(size=96):
    """A cut gem: a crown over a pointed pavilion, faceted in three blues."""
    s = size / 96
    outline = [(20 * s, 18 * s), (76 * s, 18 * s), (92 * s, 38 * s), (48 * s, 88 * s), (4 * s, 38 * s)]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = _polygon_distance(px, py, outline)
        a = pictures.coverage(d)
        if a <= 0:
            return (0, 0, 0, 0)
        if py < 38 * s:
            facet = DIAMOND_LIGHT if abs(px - 48 * s) < 14 * s else DIAMOND_MID
        else:
            facet = DIAMOND_MID if px < 48 * s else DIAMOND_DARK
        edge = pictures.coverage(d + 2.5 * s)
        return (*pictures.mix((1, 1, 1), facet, edge), a)
    return pictures.png_bytes(size, size, pixel)


def fireball(size=96):
    """The super fire: a flame drop, yellow at the heart."""
    c = size / 2

    def pixel(x, y):
        px, py = (x + 0.5 - c) / c, (y + 0.5 - c) / c
        # A drop: a circle below, narrowing to a point above.
        width = 0.62 * math.sqrt(max(0.0, (1 - py) / 2)) * (1 + py) if py < 0.35 else None
        r = math.hypot(px, (py - 0.3) / 0.9)
        inside = r < 0.6 or (width is not None and abs(px) < width and py > -0.95)
        a = 1.0 if inside else 0.0
        if not a:
            return (0, 0, 0, 0)
        heat = max(0.0, 1 - math.hypot(px, py - 0.35) / 0.8)
        color = pictures.mix((0.86, 0.16, 0.06), (1.0, 0.6, 0.1), min(1, heat * 1.6))
        return (*pictures.mix(color, (1.0, 0.95, 0.5), max(0.0, heat - 0.45) * 2), a)
    return pictures.png_bytes(size, size, pixel)


def cannon(size=96):
    """A cannon seen from the side: a banded bronze-and-steel barrel tilted up on a wooden wheel."""
    s = size / 96
    angle = math.radians(32)
    ca, sa = math.cos(angle), math.sin(angle)
    pivot = (30 * s, 62 * s)

    def pixel(x, y):
        px, py = x + 0.5 - pivot[0], y + 0.5 - pivot[1]
        # Barrel space: u along the barrel (muzzle at +u), v across it.
        u, v = px * ca - py * sa, px * sa + py * ca
        out = (0, 0, 0, 0)
        half = 11 * s + (u / (52 * s)) * -2 * s
        d = pictures.rounded_box_distance(u - 18 * s, v, 34 * s, half, 9 * s)
        muzzle = pictures.rounded_box_distance(u - 50 * s, v, 5 * s, half + 4 * s, 4 * s)
        d = min(d, muzzle)
        if d < 1:
            shade = 0.5 + 0.5 * (-v / (half + 4 * s))
            body = pictures.mix((0.2, 0.22, 0.3), (0.62, 0.66, 0.78), max(0.0, min(1.0, shade)))
            band = abs(((u / s) % 20) - 10) < 2 and u < 44 * s
            if band:
                body = pictures.mix(body, style.GOLD[1], 0.7)
            out = (*pictures.mix((0.1, 0.1, 0.14), body, pictures.coverage(d + 2)), pictures.coverage(d))
        wheel = math.hypot(x + 0.5 - 30 * s, y + 0.5 - 72 * s) - 17 * s
        if wheel < 1:
            spokes = 0.5 + 0.5 * math.cos(6 * math.atan2(y + 0.5 - 72 * s, x + 0.5 - 30 * s))
            wood = pictures.mix((0.46, 0.25, 0.08), (0.8, 0.52, 0.24), spokes)
            wood = pictures.mix((0.3, 0.16, 0.05), wood, pictures.coverage(wheel + 4 * s))
            hub_d = math.hypot(x + 0.5 - 30 * s, y + 0.5 - 72 * s) - 5 * s
            wood = pictures.mix(wood, style.GOLD[0], pictures.coverage(hub_d))
            out = _over(out, wood, pictures.coverage(wheel))
        return out
    return pictures.png_bytes(size, size, pixel)


def blocks(size=96):
    """A level object's stand-in icon: a little stack of three blocks."""
    s = size / 96
    boxes = [((10, 52, 44, 86), (0.86, 0.56, 0.3)), ((52, 52, 86, 86), (0.62, 0.74, 0.9)),
             ((30, 14, 66, 50), (0.95, 0.78, 0.3))]

    def pixel(x, y):
        out = (0, 0, 0, 0)
        for (x0, y0, x1, y1), color in boxes:
            hw, hh = (x1 - x0) * s / 2, (y1 - y0) * s / 2
            d = pictures.rounded_box_distance(x + 0.5 - (x0 * s + hw), y + 0.5 - (y0 * s + hh), hw, hh, 5 * s)
            if d < 1:
                face = pictures.mix(color, pictures.mix(color, (0, 0, 0), 0.35), pictures.coverage(d + 4 * s))
                out = _over(out, pictures.mix(face, color, 0.5), pictures.coverage(d))
        return out
    return pictures.png_bytes(size, size, pixel)


def _badge(size, color, mark):
    """A round badge in a palette triple with a white mark drawn by `mark(px, py) -> coverage`."""
    c = size / 2

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        r = math.hypot(px - c, py - c)
        a = pictures.coverage(r - (c - 1))
        if a <= 0:
            return (0, 0, 0, 0)
        body = pictures.mix(color[0], color[1], py / size)
        body = pictures.mix((1, 1, 1), body, pictures.coverage(r - (c - 4)))
        return (*pictures.mix(body, (1, 1, 1), mark(px / size, py / size)), a)
    return pictures.png_bytes(size, size, pixel)


def trial_badge(size=56):
    """The trial badge: a clock face, green."""
    def mark(u, v):
        hands = min(_segment_distance(u, v, (0.5, 0.5), (0.5, 0.24)), _segment_distance(u, v, (0.5, 0.5), (0.7, 0.6)))
        return pictures.coverage((hands - 0.045) * size)
    return _badge(size, style.GREEN, mark)


def close_icon(size=76):
    def mark(u, v):
        d = min(_segment_distance(u, v, (0.32, 0.32), (0.68, 0.68)), _segment_distance(u, v, (0.68, 0.32), (0.32, 0.68)))
        return pictures.coverage((d - 0.055) * size)
    return _badge(size, style.RED, mark)


def play_icon(size=56):
    """A video sign for the controls paid by a video."""
    def mark(u, v):
        return pictures.coverage(_polygon_distance(u, v, [(0.38, 0.28), (0.74, 0.5), (0.38, 0.72)]) * size)
    return _badge(size, ((0.3, 0.3, 0.36), (0.12, 0.12, 0.16), None), mark)


def padlock(size=72):
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        body = pictures.rounded_box_distance(u - 0.5, v - 0.66, 0.3, 0.22, 0.06) * size
        shackle = (abs(math.hypot(u - 0.5, v - 0.44) - 0.18) - 0.05) * size if v < 0.5 else 99
        a = max(pictures.coverage(body), pictures.coverage(shackle))
        return (1.0, 0.86, 0.4, a)
    return pictures.png_bytes(size, size, pixel)


# Badges and controls with a Chinese form ---------------------------------------------------------------

_LETTERS = {  # strokes on a 0..1 box, y down
    "N": [((0, 1), (0, 0)), ((0, 0), (1, 1)), ((1, 1), (1, 0))],
    "E": [((1, 0), (0, 0)), ((0, 0), (0, 1)), ((0, 1), (1, 1)), ((0, 0.5), (0.8, 0.5))],
    "W": [((0, 0), (0.25, 1)), ((0.25, 1), (0.5, 0.35)), ((0.5, 0.35), (0.75, 1)), ((0.75, 1), (1, 0))],
    # 新: the "stand" and "tree" halves on the left, the "axe" on the right.
    "新": [((0.22, 0), (0.22, 0.1)), ((0.02, 0.12), (0.42, 0.12)), ((0.1, 0.2), (0.14, 0.32)),
          ((0.34, 0.2), (0.3, 0.32)), ((0.0, 0.38), (0.44, 0.38)), ((0.02, 0.56), (0.42, 0.56)),
          ((0.22, 0.38), (0.22, 1)), ((0.2, 0.62), (0.02, 0.86)), ((0.24, 0.62), (0.42, 0.8)),
          ((0.88, 0.02), (0.56, 0.14)), ((0.56, 0.14), (0.56, 0.62)), ((0.56, 0.62), (0.48, 0.98)),
          ((0.56, 0.42), (1.0, 0.42)), ((0.8, 0.42), (0.8, 1.0))],
}


def _word(text, box):
    """Coverage painter of a word of stroke letters inside box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    count = len(text)
    cell = (x1 - x0) / count
    strokes = []
    for i, letter in enumerate(text):
        left = x0 + i * cell + cell * 0.14
        width = cell * 0.72
        for (ax, ay), (bx, by) in _LETTERS[letter]:
            strokes.append(((left + ax * width, y0 + ay * (y1 - y0)), (left + bx * width, y0 + by * (y1 - y0))))
    thickness = min(cell, y1 - y0) * 0.09

    def cover(px, py):
        d = min(_segment_distance(px, py, a, b) for a, b in strokes)
        return pictures.coverage(d - thickness)
    return cover


def new_badge(chinese, width=104, height=52):
    """The NEW badge of a newly collected item: a red ribbon with the word."""
    word = _word("新" if chinese else "NEW", (22, 9, width - 22, height - 9) if not chinese else
                 (width / 2 - 18, 8, width / 2 + 18, height - 8))

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = pictures.rounded_box_distance(px - width / 2, py - height / 2, width / 2 - 2, height / 2 - 2, 14)
        a = pictures.coverage(d)
        if a <= 0:
            return (0, 0, 0, 0)
        body = pictures.mix(style.RED[0], style.RED[1], py / height)
        body = pictures.mix((1.0, 0.9, 0.6), body, pictures.coverage(d + 3))
        return (*pictures.mix(body, (1, 1, 1), word(px, py)), a)
    return pictures.png_bytes(width, height, pixel)


def icon_button(colors, width, height, icon_painter, icon_size, icon_at):
    """A pill button with a small icon painted at icon_at (x centre) on its left."""
    face = _decode(style.button(colors, width, height))
    icon = _decode(icon_painter(icon_size))

    def pixel(x, y):
        base = face(x, y)
        ix, iy = int(x - (icon_at - icon_size / 2)), int(y - (height - icon_size) / 2)
        if 0 <= ix < icon_size and 0 <= iy < icon_size:
            r, g, b, a = icon(ix, iy)
            return _over(base, (r, g, b), a)
        return base
    return pictures.png_bytes(width, height, pixel)


def spin_button(width, height):
    """The spin control's art: a little wheel and a video sign on a gold button."""
    with_wheel = _decode(icon_button(style.GOLD, width, height, mini_wheel, 64, width / 2 - 40))
    sign = _decode(play_icon(56))

    def pixel(x, y):
        ix, iy = int(x - (width / 2 + 12)), int(y - (height - 56) / 2)
        base = with_wheel(x, y)
        if 0 <= ix < 56 and 0 <= iy < 56:
            r, g, b, a = sign(ix, iy)
            return _over(base, (r, g, b), a)
        return base
    return pictures.png_bytes(width, height, pixel)


def stars(width=400, height=84, count=5):
    """A row of gold stars, for the rating question."""
    cell = width / count
    r_out, r_in = height / 2 - 4, (height / 2 - 4) * 0.45

    def star(cx, cy):
        return [(cx + (r_out if k % 2 == 0 else r_in) * math.sin(math.pi * k / 5),
                 cy - (r_out if k % 2 == 0 else r_in) * math.cos(math.pi * k / 5)) for k in range(10)]
    shapes = [star(cell * (i + 0.5), height / 2 + 2) for i in range(count)]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        shape = shapes[min(count - 1, int(px // cell))]
        d = _polygon_distance(px, py, shape)
        a = pictures.coverage(d)
        if a <= 0:
            return (0, 0, 0, 0)
        body = pictures.mix(style.GOLD[0], style.GOLD[1], py / height)
        return (*pictures.mix(style.GOLD[2], body, pictures.coverage(d + 3)), a)
    return pictures.png_bytes(width, height, pixel)


def mini_wheel(size=64):
    """A small wheel for the spin control's art."""
    c = size / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - c, c - (y + 0.5)
        r = math.hypot(dx, dy)
        a = pictures.coverage(r - (c - 1))
        if a <= 0:
            return (0, 0, 0, 0)
        wedge = int(_angle_from_up(dx, dy) // 45) % 2
        color = WEDGE_A if wedge == 0 else WEDGE_B
        color = pictures.mix(color, (1, 1, 1), pictures.coverage(abs(r - (c - 4)) - 2))
        color = pictures.mix(color, style.GOLD[0], pictures.coverage(r - 8))
        return (*color, a)
    return pictures.png_bytes(size, size, pixel)


# Collection cells --------------------------------------------------------------------------------------

def cell(corner, size=132, big=30, small=8):
    """A grid cell, rounded more at its corner of the 3 x 3 grid (None: a middle cell)."""
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size / 2
        horizontal = "left" if px < 0 else "right"
        vertical = "top" if py < 0 else "bottom"
        radius = big if corner == (horizontal, vertical) else small
        d = pictures.rounded_box_distance(px, py, size / 2 - 2, size / 2 - 2, radius)
        a = pictures.coverage(d)
        body = pictures.mix((0.3, 0.36, 0.62), (0.2, 0.24, 0.46), (y + 0.5) / size)
        return (*pictures.mix(style.PANEL_RIM, body, pictures.coverage(d + 3)), a)
    return pictures.png_bytes(size, size, pixel)


def reward_cell(side, width=180, height=150, big=30, small=6):
    """A reward's background in the card's reward row: the left one rounded on the left, the right one
    on the right."""
    def pixel(x, y):
        px, py = x + 0.5 - width / 2, y + 0.5 - height / 2
        radius = big if (side == "left" and px < 0) or (side == "right" and px > 0) else small
        d = pictures.rounded_box_distance(px, py, width / 2 - 2, height / 2 - 2, radius)
        body = pictures.mix((0.98, 0.84, 0.5), (0.86, 0.6, 0.26), (y + 0.5) / height)
        return (*pictures.mix((0.62, 0.34, 0.1), body, pictures.coverage(d + 3)), pictures.coverage(d))
    return pictures.png_bytes(width, height, pixel)
