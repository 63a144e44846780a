"""The one look of every screen: the palette, the button faces, the panel cards and the text treatment.
Each panel's generator takes its colours and painters from here, so the menus, the battle, the panels and
the shops read as one game."""

from . import pictures

# Palette (linear 0..1 RGB).
GOLD = ((1.0, 0.76, 0.24), (0.98, 0.46, 0.08), (0.72, 0.26, 0.04))    # main action: START, NEXT, BUY
GREEN = ((0.45, 0.9, 0.35), (0.16, 0.66, 0.2), (0.06, 0.4, 0.1))      # positive: CONTINUE, claim, video
BLUE = ((0.42, 0.74, 1.0), (0.16, 0.44, 0.92), (0.06, 0.2, 0.56))     # neutral: use, close, cancel
RED = ((1.0, 0.45, 0.42), (0.86, 0.16, 0.2), (0.5, 0.05, 0.08))       # warning: quit, clear data
GREY = ((0.8, 0.8, 0.84), (0.56, 0.57, 0.62), (0.33, 0.34, 0.38))     # disabled or locked

PANEL_FACE = (0.16, 0.2, 0.36)     # card body
PANEL_RIM = (0.98, 0.78, 0.3)      # card outline
PANEL_HEADER = (0.3, 0.42, 0.78)   # title band
SCRIM = [0.02, 0.03, 0.08, 0.72]   # the dimmed world behind a popup (an Image colour)

TEXT = [1, 1, 1, 1]
TEXT_GOLD = [1.0, 0.86, 0.36, 1]
TEXT_DARK = [0.14, 0.12, 0.2, 1]
SHADOW = [0.25, 0.1, 0.0, 0.6]

# Font sizes at the 720 x 1280 reference resolution.
TITLE_SIZE = 64
BUTTON_SIZE = 48
BODY_SIZE = 36
SMALL_SIZE = 28


def button(colors, width, height):
    """PNG bytes of a glossy pill button in one of the palette's triples."""
    return pictures.pill_button(*colors, width, height)


def card(width, height, radius=36, rim=6, header=0):
    """PNG bytes of a popup card: a rounded dark body with a gold rim and, when header > 0, a title band of
    that many pixels across its top."""
    half_w, half_h = width / 2 - 2, height / 2 - 2

    def pixel(x, y):
        px, py = x + 0.5 - width / 2, y + 0.5 - height / 2
        outer = pictures.coverage(pictures.rounded_box_distance(px, py, half_w, half_h, radius))
        inner = pictures.coverage(pictures.rounded_box_distance(px, py, half_w - rim, half_h - rim, radius - rim))
        body = pictures.mix(PANEL_FACE, (0.1, 0.12, 0.24), y / height)
        if header and y < header:
            body = pictures.mix(PANEL_HEADER, body, pictures.smoothstep(header - 6, header, y))
        return (*pictures.mix(PANEL_RIM, body, inner), outer)
    return pictures.png_bytes(width, height, pixel)
