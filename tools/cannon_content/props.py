"""The battle props on the shell and effect templates: a flickering bolt on the electric shells and hits
(a sprite sheet walked by RandomMaterialUV; a hit's bolt goes after a moment by DestroySelf while its
sparks fly on) and a flame tail behind the fire shells that turns the way they fly (FaceToMoveDir)."""

import math
import random

from .nodes import node

TEXTURE_DIR = "Effects/Textures/"
MATERIAL_DIR = "Effects/Materials/"
BOLT_SHEET = TEXTURE_DIR + "Bolts"
BOLT_CELLS = 4
TAIL_MATERIAL = MATERIAL_DIR + "FlameTail"
HIT_BOLT_LIFE = 0.2  # seconds: a flash, while the hit's sparks live on

# Effect templates that carry a bolt: the rolling ones are on a shell for its flight.
ROLLING_BOLTS = {"effects_Lighting_Attach_01": (0.75, 0.55, 1.0), "effects_Lighting_Attach_02": (0.4, 1.0, 0.92)}
FLASH_BOLTS = {"effects_LightingHit_01": (0.75, 0.55, 1.0), "effects_LightingHit_02": (0.4, 1.0, 0.92)}
# Shell kinds whose templates trail flames.
TAILED_KINDS = ("Fire", "Split")


def bolt_material(name, color):
    return {"shader": "unlit", "color": [*color, 1.0], "transparent": True, "blend": "additive",
            "mainTexture": BOLT_SHEET}


def bolt(name, rolling, size=2.4):
    """A camera-facing quad that shows one cell of the bolt sheet."""
    components = [
        {"type": "MeshRenderer", "mesh": "Quad", "material": MATERIAL_DIR + name + "_Bolt"},
        {"type": "RandomMaterialUV", "tileX": BOLT_CELLS, "tileY": 1, "Roll": rolling, "fps": 18},
    ]
    if not rolling:
        components.append({"type": "DestroySelf", "lifeLine": HIT_BOLT_LIFE})
    return node("Bolt", scale=(size, size, 1), components=components)


def tail():
    """A flame stretched behind the shell; the pivot sits at the shell's centre so it swings round it."""
    flame = node("Flame", (0, 0, -0.9), scale=(0.7, 0.7, 2.0),
                 components=[{"type": "MeshRenderer", "mesh": "Sphere", "material": TAIL_MATERIAL}])
    return node("Tail", components=[{"type": "FaceToMoveDir"}], children=[flame])


def tail_material():
    return {"shader": "unlit", "color": [1.0, 0.5, 0.12, 0.55], "transparent": True, "blend": "additive"}


def bolt_sheet(cell=64, seed=3):
    """Four jagged bolts side by side, white on clear (the material tints them)."""
    rng = random.Random(seed)
    paths = []
    for _ in range(BOLT_CELLS):
        points, x = [], cell / 2
        for step in range(9):
            y = 4 + step * (cell - 8) / 8
            points.append((x, y))
            x = max(10, min(cell - 10, x + rng.uniform(-10, 10)))
        paths.append(points)
    width = cell * BOLT_CELLS

    def distance(px, py, points):
        best = 1e9
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(px - ax - t * dx, py - ay - t * dy))
        return best

    def pixel(x, y):
        index = x // cell
        d = distance(x - index * cell + 0.5, y + 0.5, paths[index])
        core = max(0.0, 1 - d / 1.6)
        glow = max(0.0, 1 - d / 7) ** 2 * 0.6
        return (1, 1, 1, min(1.0, core + glow))
    from battle_scene import pictures  # the shared PNG writer
    return pictures.png_bytes(width, cell, pixel)


def add_to(files, effect_dir, shells):
    """Puts the props on the templates in `files` (paths under effect_dir) and adds their looks."""
    for name, color in {**ROLLING_BOLTS, **FLASH_BOLTS}.items():
        template = files[f"{effect_dir}{name}.json"]
        template.setdefault("children", []).append(bolt(name, name in ROLLING_BOLTS))
        files[f"{MATERIAL_DIR}{name}_Bolt.mat.json"] = bolt_material(name, color)
    for name, (_, _, kind) in shells.items():
        if kind in TAILED_KINDS:
            files[f"{effect_dir}{name}.json"].setdefault("children", []).append(tail())
    files[TAIL_MATERIAL + ".mat.json"] = tail_material()
    files[BOLT_SHEET + ".png"] = bolt_sheet()
