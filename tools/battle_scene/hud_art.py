"""The battle HUD's pictures: the level bar's badges, track and sub-level markers, the super-fire button's
frame, charge veil, lock, glow and video badge, the cannon-trial button and its "try" tag (English and
"_CN"), and the shell icons. Painted from formulas in the palette of style.py."""

import math

from . import glyphs, pictures, style

DIR = "UIAssets/BattlePanel/"
LEVEL_REACHED = DIR + "fighting_icon02"
LEVEL_PENDING = DIR + "fighting_icon03"
SUB_DONE = DIR + "fighting_btn03"
SUB_CURRENT = DIR + "fighting_btn04"
SUB_PENDING = DIR + "fighting_btn05"
TRACK = DIR + "fighting_track"
RAYS = DIR + "rays"
SUPER_FRAME = DIR + "super_frame"
DISC = DIR + "disc"
LOCK = DIR + "super_lock"
VIDEO_BADGE = DIR + "video_badge"
TRIAL_BUTTON = DIR + "btn_trial_cannon"
TRIAL_TAG = "UIAssets/tips_bg_8"
SHELL_ICON = DIR + "ammo_shell"
EXTRA_ICON = DIR + "ammo_extra"

BADGE_SIZE = 84
MARKER_SIZES = {SUB_DONE: 40, SUB_CURRENT: 54, SUB_PENDING: 34}
TRIAL_TAG_SIZE = (176, 60)
TRIAL_TAG_WORDS = {"": "TRY", "_CN": "试用"}


def _disc(size, pixel_of):
    """A round picture: pixel_of(r, px, py) -> (rgb, alpha) with r the distance from the centre in
    units of the radius."""
    c = size / 2

    def pixel(x, y):
        px, py = x + 0.5 - c, y + 0.5 - c
        r = math.hypot(px, py)
        rgb, alpha = pixel_of(r / c, px / c, py / c)
        return (*rgb, alpha * pictures.coverage(r - (c - 1.5)))
    return pictures.png_bytes(size, size, pixel)


def badge(colors, size=BADGE_SIZE):
    """A round level badge: a rim, a face shaded top to bottom and a gloss across its upper half."""
    top, bottom, rim = colors

    def pixel_of(r, px, py):
        face = pictures.mix(top, bottom, (py + 1) / 2)
        rgb = pictures.mix(rim, face, pictures.smoothstep(0.86, 0.82, r))
        gloss = pictures.smoothstep(0.75, 0.55, math.hypot(px * 0.9, (py + 0.42) * 1.6)) * 0.35
        return pictures.mix(rgb, (1, 1, 1), gloss), 1.0
    return _disc(size, pixel_of)


def marker_done(size=MARKER_SIZES[SUB_DONE]):
    """A cleared sub-level: a green disc with a white tick."""
    ticks = [(-0.42, 0.02), (-0.1, 0.34), (0.46, -0.3)]

    def pixel_of(r, px, py):
        rgb = pictures.mix(style.GREEN[2], pictures.mix(style.GREEN[0], style.GREEN[1], (py + 1) / 2),
                           pictures.smoothstep(0.86, 0.8, r))
        d = min(_segment(px, py, ticks[0], ticks[1]), _segment(px, py, ticks[1], ticks[2]))
        return pictures.mix(rgb, (1, 1, 1), pictures.smoothstep(0.2, 0.12, d)), 1.0
    return _disc(size, pixel_of)


def marker_current(size=MARKER_SIZES[SUB_CURRENT]):
    """The sub-level being played: a gold disc in a white halo."""
    def pixel_of(r, px, py):
        core = pictures.smoothstep(0.72, 0.66, r)
        face = pictures.mix(style.GOLD[0], style.GOLD[1], (py + 1) / 2)
        rgb = pictures.mix((1, 1, 1), face, core)
        halo = 1.0 if r < 0.84 else pictures.smoothstep(1.0, 0.84, r) * 0.8
        return rgb, halo
    return _disc(size, pixel_of)


def marker_pending(size=MARKER_SIZES[SUB_PENDING]):
    """A sub-level still ahead: a dark glassy disc with a light rim."""
    def pixel_of(r, px, py):
        rim = pictures.smoothstep(0.7, 0.8, r)
        rgb = pictures.mix((0.12, 0.16, 0.3), (0.85, 0.9, 1.0), rim)
        return rgb, 0.75 + 0.25 * rim
    return _disc(size, pixel_of)


def _segment(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def track(width=360, height=20):
    """The bar the sub-level markers sit on."""
    def pixel(x, y):
        px, py = x + 0.5 - width / 2, y + 0.5 - height / 2
        d = pictures.rounded_box_distance(px, py, width / 2 - 1, height / 2 - 1, height / 2 - 1)
        rim = pictures.smoothstep(-3.5, -1.5, d)
        rgb = pictures.mix((0.1, 0.13, 0.26), style.PANEL_RIM, rim)
        return (*rgb, pictures.coverage(d) * (0.7 + 0.3 * rim))
    return pictures.png_bytes(width, height, pixel)


def rays(size=200, count=12):
    """A soft burst of light rays behind a control that calls for attention."""
    def pixel_of(r, px, py):
        angle = math.atan2(py, px)
        spoke = 0.5 + 0.5 * math.cos(angle * count)
        glow = max(0.0, 1 - r) ** 1.5
        alpha = glow * (0.35 + 0.65 * spoke ** 3) * pictures.smoothstep(0.0, 0.25, r)
        return (1.0, 0.92, 0.55), alpha
    return _disc(size, pixel_of)


def super_frame(size=150):
    """The super-fire button's frame: a gold ring round a dark well."""
    def pixel_of(r, px, py):
        ring = pictures.smoothstep(0.74, 0.78, r)
        face = pictures.mix(style.GOLD[0], style.GOLD[2], (py + 1) / 2)
        well = pictures.mix((0.16, 0.2, 0.4), (0.06, 0.08, 0.2), (py + 1) / 2)
        return pictures.mix(well, face, ring), 1.0
    return _disc(size, pixel_of)


def disc(size=112):
    """A plain white disc: the charge veil, tinted by the image."""
    return _disc(size, lambda r, px, py: ((1, 1, 1), 1.0))


def lock(size=112):
    """The lock over the super-fire button while a bonus super fire is armed."""
    def pixel_of(r, px, py):
        shade = ((0.2, 0.22, 0.3), 0.6)
        body = pictures.coverage((pictures.rounded_box_distance(px, py - 0.18, 0.34, 0.26, 0.08)) * 40)
        d = math.hypot(px, py + 0.1)
        shackle = pictures.smoothstep(0.07, 0.03, abs(d - 0.22)) if py < 0.0 else 0.0
        ink = max(body, shackle)
        rgb = pictures.mix(shade[0], style.GREY[0], ink)
        return rgb, shade[1] + (1 - shade[1]) * ink
    return _disc(size, pixel_of)


def video_badge(size=56):
    """A green disc with a play triangle: this button plays a rewarded video."""
    def pixel_of(r, px, py):
        rgb = pictures.mix(pictures.mix(style.GREEN[0], style.GREEN[1], (py + 1) / 2), (1, 1, 1),
                           pictures.smoothstep(0.8, 0.86, r))
        tri = max(-(px + 0.28), abs(py) * 1.15 + px * 0.62 - 0.3)
        return pictures.mix(rgb, (1, 1, 1), pictures.smoothstep(0.04, -0.04, tri)), 1.0
    return _disc(size, pixel_of)


def trial_button(size=140):
    """The cannon-trial button: a violet disc with a cannon's wheel and barrel on it."""
    def pixel_of(r, px, py):
        face = pictures.mix((0.78, 0.55, 1.0), (0.42, 0.16, 0.78), (py + 1) / 2)
        rgb = pictures.mix((0.98, 0.8, 0.32), face, pictures.smoothstep(0.9, 0.84, r))
        barrel = _segment(px, py, (-0.2, 0.12), (0.42, -0.32)) - 0.15
        wheel = math.hypot(px + 0.12, py - 0.28) - 0.26
        ink = pictures.smoothstep(0.03, -0.03, min(barrel, wheel))
        hub = pictures.smoothstep(0.1, 0.06, math.hypot(px + 0.12, py - 0.28))
        rgb = pictures.mix(rgb, (0.16, 0.12, 0.22), ink)
        return pictures.mix(rgb, style.GOLD[0], hub), 1.0
    return _disc(size, pixel_of)


def trial_tag(word, width=TRIAL_TAG_SIZE[0], height=TRIAL_TAG_SIZE[1]):
    """A green ribbon tag with the word baked in (the English or the Chinese one)."""
    w, h, letters = glyphs.lettering(word, 40, (1, 1, 1), (1, 0.94, 0.7), (0.05, 0.3, 0.08), rim_width=3,
                                     drop=2, pad=0)
    left, top = (width - w) // 2, (height - h) // 2

    def pixel(x, y):
        px, py = x + 0.5 - width / 2, y + 0.5 - height / 2
        d = pictures.rounded_box_distance(px, py, width / 2 - 2, height / 2 - 2, 14)
        face = pictures.mix(style.GREEN[0], style.GREEN[1], y / height)
        rgb = pictures.mix((1, 1, 1), face, pictures.smoothstep(-2, -4, d))
        alpha = pictures.coverage(d)
        lx, ly = x - left, y - top
        if 0 <= lx < w and 0 <= ly < h:
            *ink, a = letters(lx, ly)
            rgb = pictures.mix(rgb, tuple(ink), a)
        return (*rgb, alpha)
    return pictures.png_bytes(width, height, pixel)


def shell_icon(colors, size=36):
    """A shell as the HUD counts it: a shaded ball with a highlight."""
    light, dark = colors

    def pixel_of(r, px, py):
        shade = max(0.0, min(1.0, 0.5 + 0.5 * math.hypot(px + 0.35, py + 0.35) - 0.1))
        rgb = pictures.mix(light, dark, shade)
        spot = pictures.smoothstep(0.28, 0.08, math.hypot(px + 0.32, py + 0.34))
        rim = pictures.smoothstep(0.8, 0.92, r)
        return pictures.mix(pictures.mix(rgb, (1, 1, 1), spot * 0.8), (0.02, 0.02, 0.05), rim * 0.6), 1.0
    return _disc(size, pixel_of)


def generate():
    files = {
        LEVEL_REACHED + ".png": badge(style.GOLD),
        LEVEL_PENDING + ".png": badge(((0.62, 0.68, 0.82), (0.36, 0.42, 0.6), (0.2, 0.24, 0.38))),
        SUB_DONE + ".png": marker_done(),
        SUB_CURRENT + ".png": marker_current(),
        SUB_PENDING + ".png": marker_pending(),
        TRACK + ".png": track(),
        RAYS + ".png": rays(),
        SUPER_FRAME + ".png": super_frame(),
        DISC + ".png": disc(),
        LOCK + ".png": lock(),
        VIDEO_BADGE + ".png": video_badge(),
        TRIAL_BUTTON + ".png": trial_button(),
        SHELL_ICON + ".png": shell_icon(((0.55, 0.57, 0.62), (0.1, 0.1, 0.13))),
        EXTRA_ICON + ".png": shell_icon(((1.0, 0.9, 0.45), (0.75, 0.4, 0.05))),
    }
    for suffix, word in TRIAL_TAG_WORDS.items():
        files[TRIAL_TAG + suffix + ".png"] = trial_tag(word)
    return files
