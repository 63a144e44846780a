#!/usr/bin/env python3
"""Generates the UI toolkit's gallery: its sprites and materials under assets/UIAssets/Gallery/ and the
scene assets/UIGallery.scene.json that shows every widget (texts in both languages, colour tags, buttons,
a hold control, simple, grey and filled images, a masked scrolling list, line and grid layouts, a
tutorial spotlight, and a turret model inside the UI, drawn by a canvas camera between the gallery's
canvas and the spotlight's). Sprites are white shapes to be tinted (panel, button, circle, ring) and two coloured
icons (diamond, star), drawn from their outlines with 4 x 4 samples a pixel for smooth edges.
Deterministic: the same script writes the same bytes. Run from anywhere: python3 tools/gen_ui_gallery.py
[--check] (--check writes nothing and exits 1 when a committed file differs from what it would write)."""

import json
import math
import os
import re
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # nothing but the assets is written
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
OUT = os.path.join(ASSETS, "UIAssets", "Gallery")
SAMPLES = 4


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255, y counted from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    generated_files.put(path, png)


def coverage(x, y, inside):
    """The share of pixel (x, y) for which inside(px, py) holds, in pixel units with y down."""
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                hits += 1
    return hits / (SAMPLES * SAMPLES)


def rounded_rect(width, height, radius, inset=0.0):
    def inside(px, py):
        left, top, right, bottom = inset, inset, width - inset, height - inset
        r = max(radius - inset, 0.0)
        cx = min(max(px, left + r), right - r)
        cy = min(max(py, top + r), bottom - r)
        return left <= px <= right and top <= py <= bottom and (px - cx) ** 2 + (py - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, radius):
    return lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius


def polygon(points):
    def inside(px, py):
        crossings = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % len(points)]
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                crossings = not crossings
        return crossings
    return inside


def shade(rgb, alpha):
    return (rgb[0], rgb[1], rgb[2], round(255 * alpha))


def panel():
    size = 64
    outer = rounded_rect(size, size, 12)
    inner = rounded_rect(size, size, 12, inset=2)

    def pixel(x, y):
        edge = coverage(x, y, outer)
        body = coverage(x, y, inner)
        grey = round(255 - 35 * (edge - body) / max(edge, 1e-6)) if edge > 0 else 255
        return shade((grey, grey, grey), edge)
    write_png(os.path.join(OUT, "Panel.png"), size, size, pixel)


def button():
    width, height = 128, 48
    outer = rounded_rect(width, height, 16)
    inner = rounded_rect(width, height, 16, inset=2)

    def pixel(x, y):
        edge = coverage(x, y, outer)
        body = coverage(x, y, inner)
        light = round(255 - 40 * y / (height - 1))
        if edge > 0 and body < edge:
            light = round(light * body / edge + 150 * (edge - body) / edge)
        return shade((light, light, light), edge)
    write_png(os.path.join(OUT, "Button.png"), width, height, pixel)


def disc():
    size = 128
    shape = circle(64, 64, 62)
    write_png(os.path.join(OUT, "Circle.png"), size, size, lambda x, y: shade((255, 255, 255), coverage(x, y, shape)))


def ring():
    size = 128
    outer = circle(64, 64, 62)
    hole = circle(64, 64, 46)

    def pixel(x, y):
        return shade((255, 255, 255), max(coverage(x, y, outer) - coverage(x, y, hole), 0.0))
    write_png(os.path.join(OUT, "Ring.png"), size, size, pixel)


def diamond():
    size = 64
    outline = polygon([(32, 4), (60, 24), (32, 60), (4, 24)])
    crown = polygon([(32, 4), (60, 24), (4, 24)])
    left_face = polygon([(4, 24), (32, 60), (32, 24)])

    def pixel(x, y):
        alpha = coverage(x, y, outline)
        if coverage(x, y, crown) > 0.5:
            rgb = (140, 220, 255)
        elif coverage(x, y, left_face) > 0.5:
            rgb = (40, 140, 235)
        else:
            rgb = (20, 100, 200)
        return shade(rgb, alpha)
    write_png(os.path.join(OUT, "Diamond.png"), size, size, pixel)


def star():
    size = 64
    points = []
    for i in range(10):
        angle = -math.pi / 2 + i * math.pi / 5
        radius = 30 if i % 2 == 0 else 12
        points.append((32 + radius * math.cos(angle), 33 + radius * math.sin(angle)))
    shape = polygon(points)
    write_png(os.path.join(OUT, "Star.png"), size, size, lambda x, y: shade((255, 210, 60), coverage(x, y, shape)))


# ---- materials and the scene ----

SPRITES = "UIAssets/Gallery/"
GRAY_MATERIAL = SPRITES + "Gray"
SPOTLIGHT_MATERIAL = SPRITES + "Spotlight"
# The spotlight's hole sits over the Play button: canvas units from the centre of a 720 x 1280 canvas.
SPOTLIGHT_CENTER = [-210, 350, 0, 0]
SPOTLIGHT_RADIUS = 110

WHITE = [1, 1, 1, 1]


def write_json(path, document):
    text = json.dumps(document, ensure_ascii=False, indent=1)
    # Lists of numbers on one line keep the file readable.
    text = re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                  lambda m: "[" + ", ".join(part.strip() for part in m.group(1).split(",")) + "]", text)
    generated_files.put(path, (text + "\n").encode("utf-8"))


def materials():
    write_json(os.path.join(ASSETS, GRAY_MATERIAL + ".mat.json"), {"shader": "UI/Gray"})
    write_json(os.path.join(ASSETS, SPOTLIGHT_MATERIAL + ".mat.json"),
               {"shader": "UI/Spotlight", "vectors": {"_Center": SPOTLIGHT_CENTER},
                "floats": {"_Silder": SPOTLIGHT_RADIUS}})


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def top(y, height, width=-40):
    """A band across the canvas, `y` units below its top edge."""
    return rect((0, 1), (1, 1), (0.5, 1), (0, -y), (width, height))


def node(name, *components, children=()):
    result = {"name": name, "layer": "UI", "components": list(components)}
    if children:
        result["children"] = list(children)
    return result


def image(sprite=None, color=WHITE, **fields):
    component = {"type": "Image", "color": color}
    if sprite:
        component["sprite"] = SPRITES + sprite
    component.update(fields)
    return component


def text(value, size, color=WHITE, alignment="MiddleCenter", **fields):
    component = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment,
                 "raycastTarget": False}
    component.update(fields)
    return component


def label(value, size=30, color=WHITE):
    return node("Label", rect((0, 0), (1, 1), size=(0, 0)), text(value, size, color))


def buttons_row():
    play = node("Play", rect(size=(180, 80)), image("Button", [0.3, 0.6, 1, 1]), {"type": "Button"},
                children=[label("PLAY 开始")])
    locked = node("Locked", rect(size=(180, 80)), image("Button", [0.3, 0.6, 1, 1]),
                  {"type": "Button", "interactable": False}, children=[label("LOCKED")])
    fire = node("Fire", rect(size=(180, 80)), image("Button", [1, 0.35, 0.3, 1]), {"type": "HoldButton"},
                children=[label("FIRE 发射")])
    return node("Buttons", top(240, 100, 600),
                {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter",
                 "childForceExpandWidth": False, "childForceExpandHeight": False},
                children=[play, locked, fire])


def images_row():
    return node("Images", top(370, 130, 640),
                {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
                 "childForceExpandWidth": False, "childForceExpandHeight": False},
                children=[
                    node("Diamond", rect(size=(110, 110)), image("Diamond", preserveAspect=True)),
                    node("DiamondGray", rect(size=(110, 110)),
                         image("Diamond", preserveAspect=True, material=GRAY_MATERIAL)),
                    node("Bar", rect(size=(180, 40)), image("Panel", [0.25, 0.25, 0.3, 1]),
                         children=[node("Fill", rect((0, 0), (1, 1), size=(0, 0)),
                                        image("Panel", [0.3, 0.9, 0.4, 1], imageType="Filled",
                                              fillMethod="Horizontal", fillAmount=0.6))]),
                    node("Radial", rect(size=(110, 110)), image("Ring", [0.25, 0.25, 0.3, 1]),
                         children=[node("Fill", rect((0, 0), (1, 1), size=(0, 0)),
                                        image("Ring", [1, 0.8, 0.2, 1], imageType="Filled", fillMethod="Radial360",
                                              fillOrigin=2, fillAmount=0.7))]),
                ])


def masked_list():
    items = []
    for i in range(1, 11):
        items.append(node(f"Item{i}", rect(size=(300, 60)), image("Panel", [0.85, 0.9, 1, 1]),
                          children=[label(f"Item {i} · 第{i}项", 28, [0.1, 0.15, 0.3, 1])]))
    content = node("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 10 * 60 + 9 * 8 + 20)),
                   {"type": "VerticalLayoutGroup", "spacing": 8, "padding": {"left": 10, "right": 10, "top": 10},
                    "childAlignment": "UpperCenter", "childForceExpandHeight": False,
                    "childControlWidth": True},
                   children=items)
    return node("List", rect((0, 1), (0, 1), (0, 1), (30, -530), (320, 360)),
                image("Panel", [0.2, 0.22, 0.3, 1]), {"type": "Mask"},
                {"type": "ScrollRect", "content": "Canvas/List/Content", "horizontal": False,
                 "movementType": "Elastic"},
                children=[content])


def grid():
    cells = []
    for i in range(6):
        sprite = "Star" if i % 2 == 0 else "Diamond"
        cells.append(node(f"Cell{i + 1}", rect(), image(sprite, preserveAspect=True)))
    return node("Grid", rect((1, 1), (1, 1), (1, 1), (-30, -530), (320, 220)),
                image("Panel", [0.2, 0.22, 0.3, 1]),
                {"type": "GridLayoutGroup", "cellSize": [90, 90], "spacing": [10, 10],
                 "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10}, "childAlignment": "MiddleCenter",
                 "constraint": "FixedColumnCount", "constraintCount": 3},
                children=cells)


# The turret stands on the "UI" layer, as the cannon shop puts its models: drawn only by the canvas
# camera, which draws after the canvases of its sorting order (the gallery's, 0) and before those above
# (the spotlight's, 10).
UI_LAYER_MASK = 1 << 5
TURRET = "Turrets/Cannon_01"


def on_ui_layer(tree):
    """A copy of an object tree with every node on the "UI" layer."""
    copy = dict(tree)
    copy["layer"] = "UI"
    if "children" in tree:
        copy["children"] = [on_ui_layer(child) for child in tree["children"]]
    return copy


def turret_stand():
    with open(os.path.join(ASSETS, TURRET + ".json"), encoding="utf-8") as source:
        model = on_ui_layer(json.load(source))
    # Canvas units a model unit, and a three-quarter view from above with the barrel to the right.
    model["transform"] = {"position": [0, 0, 0], "rotation": [20, 130, 0], "scale": [85, 85, 85]}
    point = node("ModelPoint", rect((0.5, 0), (0.5, 0), pos=(-25, 45), size=(0, 0)), children=[model])
    return node("TurretStand", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -950), (320, 230)),
                image("Panel", [0.2, 0.22, 0.3, 1]), children=[point])


def gallery():
    canvas = node(
        "Canvas",
        {"type": "CanvasScaler", "referenceResolution": [720, 1280], "matchWidthOrHeight": 0},
        {"type": "Canvas", "sortingOrder": 0},
        children=[
            node("Background", rect((0, 0), (1, 1), size=(0, 0)), image(None, [0.12, 0.14, 0.2, 1], raycastTarget=False)),
            node("Title", top(20, 70), text("UI Gallery · 界面组件", 46),
                 {"type": "Shadow", "effectDistance": [2, -2]}),
            node("English", top(100, 50), text("SPECIAL SKILLS  ·  best score: 130", 30)),
            node("Chinese", top(145, 50), text("超级技能解锁 · 最高分: 130 · 钻石不足", 30)),
            node("Tags", top(190, 45), text("LEVEL 3/<color=#FFDF49>5</color>   <color=#GG0000>plain</color>", 28)),
            buttons_row(),
            images_row(),
            masked_list(),
            grid(),
            node("Paragraph", rect((1, 1), (1, 1), (1, 1), (-30, -770), (320, 150)),
                 text("如果你想一直使用这个大炮,可以去商店购买。 The text wraps inside its box.", 24,
                      [0.9, 0.9, 0.9, 1], "UpperLeft", lineSpacing=1.1)),
            turret_stand(),
        ])
    models = {"name": "UICamera", "components": [
        {"type": "Camera", "clearFlags": "Depth", "cullingMask": UI_LAYER_MASK, "canvasSortingOrder": 0}]}
    light = {"name": "Directional Light", "transform": {"rotation": [50, -30, 0]},
             "components": [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 1}]}
    guide = node(
        "GuideCanvas",
        {"type": "CanvasScaler", "referenceResolution": [720, 1280], "matchWidthOrHeight": 0},
        {"type": "Canvas", "sortingOrder": 10},
        children=[node("Spotlight", rect((0, 0), (1, 1), size=(0, 0)),
                       image(None, [0, 0, 0, 0.45], material=SPOTLIGHT_MATERIAL))])
    write_json(os.path.join(ASSETS, "UIGallery.scene.json"), {"objects": [canvas, guide, models, light]})


def main():
    if "--check" in sys.argv[1:]:
        generated_files.check_only()
    for make in (panel, button, disc, ring, diamond, star):
        make()
    materials()
    gallery()
    return generated_files.finish(os.path.basename(__file__))


if __name__ == "__main__":
    sys.exit(main())
