"""The background scenes "Scenes/<id>" behind the battle, one template a scene id of the catalogue, built
from primitive meshes: a sky wall with its sun or moon, a sea (or sand, snow or lava) that the falling
blocks sink into, the grass the cannon stands on, the rock the stage's pillar rises from, islands and
clouds on the horizon. The cannon stands at CANNON_POSITION looking down +Z and the stage at z = 14 with
its top at y = 0; the kill zone's top is the water's surface (see scene.py). Nothing here has a collider:
the background never stops a block or a shell."""

import random

from cannon_content.nodes import lit_material, node

from . import battle_props, pictures

SCENE_DIR = "Scenes/"
MATERIAL_DIR = "Scenes/Materials/"
TEXTURE_DIR = "Scenes/Textures/"

# Close under the stage, so a block that falls off is taken within a second, as it lands in the water.
WATER_Y = -2.5
# Five and a half units before the camera, so its model stays whole at the bottom of the screen (see
# scene.py).
CANNON_POSITION = (0, 0, 1.5)
GRASS_FRONT = CANNON_POSITION[2] + 1.4
STAGE_Z = 14.6  # between the normal stage (14) and the boss stage (15.25)


def rgb(r, g, b):
    return (r, g, b, 1.0)


# id: palette and decoration. "liquid_glow" draws the sea unlit (lava glows in the dark).
SKY_CAP = 40  # world units of plain sky above the gradient
SKY_CAP_ROWS = 128  # texture rows for them, at the gradient's 256 rows to 80 units

THEMES = {
    "Scenes_20": dict(sky=((0.3, 0.6, 0.94), (0.74, 0.9, 1.0), (1.0, 0.97, 0.88)), water=rgb(0.16, 0.6, 0.78),
                      grass=rgb(0.36, 0.66, 0.25), sand=rgb(0.96, 0.86, 0.58), rock=rgb(0.56, 0.5, 0.46),
                      hill=rgb(0.36, 0.68, 0.3), leaf=rgb(0.26, 0.62, 0.24), trunk=rgb(0.5, 0.33, 0.18),
                      sun=((1.0, 0.98, 0.82), (1.0, 0.9, 0.6)), trees="round", clouds=6),
    "Scenes_21": dict(sky=((0.42, 0.66, 0.92), (1.0, 0.86, 0.66), (1.0, 0.8, 0.55)), water=rgb(0.93, 0.74, 0.46),
                      grass=rgb(0.9, 0.7, 0.42), sand=rgb(0.98, 0.82, 0.55), rock=rgb(0.78, 0.5, 0.3),
                      hill=rgb(0.95, 0.66, 0.38), leaf=rgb(0.3, 0.6, 0.3), trunk=rgb(0.3, 0.55, 0.28),
                      sun=((1.0, 0.96, 0.8), (1.0, 0.75, 0.4)), trees="cactus", clouds=1),
    "Scenes_22": dict(sky=((0.5, 0.68, 0.88), (0.9, 0.95, 1.0), (1.0, 1.0, 1.0)), water=rgb(0.6, 0.8, 0.92),
                      grass=rgb(0.94, 0.97, 1.0), sand=rgb(0.82, 0.9, 0.97), rock=rgb(0.55, 0.6, 0.7),
                      hill=rgb(0.96, 0.98, 1.0), leaf=rgb(0.16, 0.42, 0.32), trunk=rgb(0.4, 0.28, 0.2),
                      sun=((1.0, 1.0, 0.95), (0.9, 0.95, 1.0)), trees="pine", clouds=5),
    "Scenes_23": dict(sky=((0.3, 0.22, 0.52), (1.0, 0.58, 0.42), (1.0, 0.78, 0.45)), water=rgb(0.36, 0.34, 0.6),
                      grass=rgb(0.46, 0.62, 0.32), sand=rgb(0.95, 0.72, 0.55), rock=rgb(0.48, 0.38, 0.42),
                      hill=rgb(0.4, 0.36, 0.52), leaf=rgb(0.3, 0.5, 0.28), trunk=rgb(0.42, 0.26, 0.2),
                      sun=((1.0, 0.85, 0.55), (1.0, 0.5, 0.3)), sun_at=(-28, 6), trees="palm", clouds=4),
    "Scenes_24": dict(sky=((0.03, 0.05, 0.16), (0.14, 0.2, 0.4), (0.25, 0.3, 0.5)), water=rgb(0.07, 0.14, 0.3),
                      grass=rgb(0.2, 0.4, 0.3), sand=rgb(0.45, 0.45, 0.5), rock=rgb(0.3, 0.3, 0.38),
                      hill=rgb(0.1, 0.18, 0.25), leaf=rgb(0.12, 0.3, 0.24), trunk=rgb(0.25, 0.18, 0.15),
                      sun=((0.95, 0.96, 1.0), (0.6, 0.7, 0.95)), stars=160, trees="pine", clouds=0),
    "Scenes_25": dict(sky=((0.45, 0.66, 0.88), (0.98, 0.9, 0.78), (1.0, 0.92, 0.75)), water=rgb(0.25, 0.5, 0.62),
                      grass=rgb(0.74, 0.58, 0.26), sand=rgb(0.88, 0.76, 0.52), rock=rgb(0.52, 0.42, 0.36),
                      hill=rgb(0.8, 0.45, 0.2), leaf=rgb(0.9, 0.42, 0.14), trunk=rgb(0.42, 0.26, 0.14),
                      sun=((1.0, 0.96, 0.8), (1.0, 0.85, 0.6)), trees="round", clouds=5),
    "Scenes_26": dict(sky=((0.18, 0.06, 0.08), (0.72, 0.28, 0.12), (1.0, 0.45, 0.15)), water=rgb(1.0, 0.42, 0.1),
                      grass=rgb(0.3, 0.26, 0.26), sand=rgb(0.2, 0.16, 0.16), rock=rgb(0.22, 0.18, 0.2),
                      hill=rgb(0.16, 0.12, 0.13), leaf=rgb(0.9, 0.35, 0.1), trunk=rgb(0.12, 0.1, 0.1),
                      sun=((1.0, 0.8, 0.5), (1.0, 0.4, 0.15)), liquid_glow=True, trees="none", clouds=0),
    "Scenes_27": dict(sky=((0.96, 0.62, 0.82), (1.0, 0.9, 0.95), (1.0, 1.0, 1.0)), water=rgb(0.98, 0.58, 0.74),
                      grass=rgb(0.56, 0.9, 0.74), sand=rgb(1.0, 0.9, 0.7), rock=rgb(0.82, 0.6, 0.9),
                      hill=rgb(0.7, 0.86, 1.0), leaf=rgb(1.0, 0.5, 0.66), trunk=rgb(0.98, 0.94, 0.9),
                      sun=((1.0, 1.0, 0.9), (1.0, 0.85, 0.95)), trees="round", clouds=6),
    "Scenes_28": dict(sky=((0.12, 0.55, 0.95), (0.65, 0.95, 1.0), (0.95, 1.0, 1.0)), water=rgb(0.05, 0.76, 0.78),
                      grass=rgb(0.98, 0.9, 0.62), sand=rgb(1.0, 0.94, 0.74), rock=rgb(0.62, 0.56, 0.5),
                      hill=rgb(0.2, 0.66, 0.36), leaf=rgb(0.2, 0.7, 0.3), trunk=rgb(0.6, 0.42, 0.24),
                      sun=((1.0, 1.0, 0.88), (1.0, 0.92, 0.6)), trees="palm", clouds=4),
    "Scenes_10": dict(sky=((0.5, 0.56, 0.64), (0.82, 0.85, 0.88), (0.9, 0.9, 0.9)), water=rgb(0.3, 0.42, 0.48),
                      grass=rgb(0.4, 0.55, 0.34), sand=rgb(0.66, 0.64, 0.6), rock=rgb(0.46, 0.46, 0.5),
                      hill=rgb(0.34, 0.44, 0.4), leaf=rgb(0.24, 0.42, 0.3), trunk=rgb(0.34, 0.26, 0.2),
                      sun=((0.96, 0.96, 0.92), (0.8, 0.82, 0.85)), trees="pine", clouds=7),
}

# The islands on the horizon: x, z, width, height, depth.
ISLANDS = [(-48, 112, 44, 11, 22), (46, 128, 56, 15, 26), (4, 150, 40, 7, 16), (-92, 140, 60, 18, 30),
           (96, 146, 70, 20, 30)]
# Rocks standing in the water near the stage: x, z, size.
ROCKS = [(-8.5, 28, 3.2), (9.5, 34, 4.0), (-13, 46, 5.0), (15, 52, 4.4)]


def material_files(scene_id, theme):
    files = {}

    def lit(part, color, gloss=0.1, **extra):
        value = lit_material(color, gloss)
        value.update(extra)
        files[f"{MATERIAL_DIR}{scene_id}/{part}.mat.json"] = value

    speckled = {"mainTexture": TEXTURE_DIR + "Stipple", "textureScale": [4, 4]}
    lit("Grass", theme["grass"], 0.05, **speckled)
    lit("Sand", theme["sand"], 0.05, **speckled)
    lit("Rock", theme["rock"], 0.15, **speckled)
    lit("Hill", theme["hill"], 0.0)
    lit("Leaf", theme["leaf"], 0.1)
    lit("Trunk", theme["trunk"], 0.05)
    lit("Cloud", rgb(1.0, 1.0, 1.0), 0.0)
    water = {"mainTexture": TEXTURE_DIR + "Ripples", "textureScale": [36, 14]}
    if theme.get("liquid_glow"):
        files[f"{MATERIAL_DIR}{scene_id}/Water.mat.json"] = {"shader": "unlit", "color": list(theme["water"]), **water}
    else:
        lit("Water", theme["water"], 0.75, **water)
    files[f"{MATERIAL_DIR}{scene_id}/Sky.mat.json"] = {"shader": "unlit", "color": [1, 1, 1, 1],
                                                      "mainTexture": f"{TEXTURE_DIR}{scene_id}_Sky"}
    files[f"{MATERIAL_DIR}{scene_id}/Sun.mat.json"] = {"shader": "unlit", "color": [1, 1, 1, 1], "transparent": True,
                                                      "mainTexture": f"{TEXTURE_DIR}{scene_id}_Sun"}
    return files


def picture_files(scene_id, theme):
    top, horizon, glow = theme["sky"]
    core, halo = theme["sun"]
    return {
        f"{TEXTURE_DIR}{scene_id}_Sky.png": pictures.sky(top, horizon, glow, stars=theme.get("stars", 0), cap=SKY_CAP_ROWS),
        f"{TEXTURE_DIR}{scene_id}_Sun.png": pictures.sun(core, halo),
    }


def mesh(name, shape, part, scene_id, position, scale, rotation=None):
    renderer = {"type": "MeshRenderer", "mesh": shape, "material": f"{MATERIAL_DIR}{scene_id}/{part}"}
    return node(name, position, rotation, scale, components=[renderer])


def tree(kind, scene_id, name, x, y, z, size, rng):
    """A tree of the theme's kind with its foot at (x, y, z); None for a theme without trees."""
    parts = []
    if kind == "round":
        parts.append(mesh("Trunk", "Cylinder", "Trunk", scene_id, (0, 0.5 * size, 0), (0.18 * size, size, 0.18 * size)))
        parts.append(mesh("Crown", "Sphere", "Leaf", scene_id, (0, 1.25 * size, 0), (0.95 * size, 0.85 * size, 0.95 * size)))
    elif kind == "pine":
        parts.append(mesh("Trunk", "Cylinder", "Trunk", scene_id, (0, 0.3 * size, 0), (0.16 * size, 0.6 * size, 0.16 * size)))
        for i, width in enumerate((1.0, 0.75, 0.5)):
            for yaw in (0, 90):
                parts.append(mesh(f"Tier_{i + 1}_{yaw}", "ETriangle", "Leaf", scene_id, (0, (0.75 + 0.42 * i) * size, 0),
                                  (width * size, 0.7 * size, 0.12 * size), (0, yaw + 45, 0)))
    elif kind == "palm":
        lean = rng.choice((-12, 12))
        parts.append(mesh("Trunk", "Cylinder", "Trunk", scene_id, (lean * 0.012 * size, 0.8 * size, 0),
                          (0.14 * size, 1.6 * size, 0.14 * size), (0, 0, -lean)))
        for i in range(5):
            parts.append(mesh(f"Frond_{i + 1}", "Sphere", "Leaf", scene_id, (lean * 0.03 * size, 1.6 * size, 0),
                              (1.3 * size, 0.12 * size, 0.35 * size), (0, i * 36, 18)))
    elif kind == "cactus":
        parts.append(mesh("Stem", "Cylinder", "Trunk", scene_id, (0, 0.7 * size, 0), (0.3 * size, 1.4 * size, 0.3 * size)))
        parts.append(mesh("Arm", "Cylinder", "Trunk", scene_id, (0.28 * size, 0.85 * size, 0), (0.2 * size, 0.55 * size, 0.2 * size)))
    else:
        return None
    return node(name, (x, y, z), children=parts)


def cloud(scene_id, name, x, y, z, size, rng):
    puffs = []
    for i in range(4):
        dx = (i - 1.5) * 0.55 * size
        s = size * rng.uniform(0.7, 1.1) * (1.0 if i in (1, 2) else 0.7)
        puffs.append(mesh(f"Puff_{i + 1}", "Sphere", "Cloud", scene_id, (dx, s * 0.15, 0), (s, s * 0.62, s * 0.6)))
    return node(name, (x, y, z), children=puffs)


def background(scene_id, theme):
    rng = random.Random(scene_id)
    sun_x, sun_y = theme.get("sun_at", (-34, 34))
    parts = [
        # The gradient spans the wall's lower 80 units; the plain cap above it keeps the wall's top edge
        # (where a repeating texture blends with its bottom row) above the tallest window's view.
        mesh("Sky", "Quad", "Sky", scene_id, (0, 30 + SKY_CAP / 2, 170), (480, 80 + SKY_CAP, 1)),
        mesh("Sun", "Quad", "Sun", scene_id, (sun_x, sun_y, 165), (30, 30, 1)),
        battle_props.drifting(mesh("Water", "Quad", "Water", scene_id, (0, WATER_Y, 78), (480, 186, 1), (90, 0, 0))),
        # The cannon's ground: a grass top over a beach step that shows beyond its front edge.
        mesh("Grass", "Cube", "Grass", scene_id, (0, -0.25, GRASS_FRONT - 7), (16, 0.5, 14)),
        mesh("Beach", "Cube", "Sand", scene_id, (0, -3.6, GRASS_FRONT - 6.5), (17, 6.4, 14)),
        # The rock under the stage's pillar.
        mesh("Islet", "Sphere", "Rock", scene_id, (0, WATER_Y - 0.6, STAGE_Z), (6.5, 2.0, 5.2)),
        mesh("IsletSand", "Sphere", "Sand", scene_id, (0, WATER_Y - 0.3, STAGE_Z + 0.2), (8.0, 0.8, 6.4)),
    ]
    for i, (x, z, size) in enumerate(ROCKS):
        parts.append(mesh(f"Rock_{i + 1}", "Sphere", "Rock", scene_id, (x, WATER_Y, z), (size, size * 0.9, size * 0.8),
                          (0, rng.uniform(0, 90), 0)))
        parts.append(mesh(f"RockCap_{i + 1}", "Sphere", "Hill", scene_id, (x, WATER_Y + size * 0.36, z),
                          (size * 0.7, size * 0.22, size * 0.56)))
    for i, (x, z, width, height, depth) in enumerate(ISLANDS):
        parts.append(mesh(f"Island_{i + 1}", "Sphere", "Hill", scene_id, (x, WATER_Y, z), (width, height * 2, depth)))
        parts.append(mesh(f"Shore_{i + 1}", "Sphere", "Sand", scene_id, (x, WATER_Y, z - 1),
                          (width * 1.12, height * 0.35, depth * 1.1)))
    trees = [(-1.75, 0.0, GRASS_FRONT - 0.3, 0.8), (1.8, 0.0, GRASS_FRONT - 0.5, 0.85), (-48, WATER_Y + 9, 104, 5), (-40, WATER_Y + 6, 102, 4),
             (44, WATER_Y + 12, 118, 6), (-9, WATER_Y + 3, 28, 1.6)]
    for i, (x, y, z, size) in enumerate(trees):
        made = tree(theme["trees"], scene_id, f"Tree_{i + 1}", x, y, z, size, rng)
        if made:
            parts.append(made)
    for i in range(theme["clouds"]):
        x = rng.uniform(-75, 75)
        parts.append(cloud(scene_id, f"Cloud_{i + 1}", x, rng.uniform(20, 46), rng.uniform(120, 155),
                           rng.uniform(7, 12), rng))
    return node(scene_id, components=None, children=parts)


def generate():
    files = {TEXTURE_DIR + "Ripples.png": pictures.ripples(), TEXTURE_DIR + "Stipple.png": pictures.speckle()}
    for scene_id, theme in THEMES.items():
        files.update(material_files(scene_id, theme))
        files.update(picture_files(scene_id, theme))
        files[f"{SCENE_DIR}{scene_id}.json"] = background(scene_id, theme)
    return files
