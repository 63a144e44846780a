#!/usr/bin/env python3
"""Generates the level data under assets/Datas/: every slot of the normal library (0-233) and the boss
library (0-41), stacks that grow harder with the index. Deterministic: the same script writes the same
files. Run from anywhere: python3 tools/gen_levels.py [--check] (--check writes nothing and exits 1 when
a committed file differs from what it would write)."""

import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # nothing but the assets is written
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Datas")
NORMAL_COUNT = 234
BOSS_COUNT = 42

# Where the stage stands: the cannon sits at the origin looking down +Z.
BASE_Z = 14.0
BASE_TOP = 0.0

CUBE = "Obstacles-Cube"
CYLINDER = "Obstacles-Cylinder"
ETRIANGLE = "Obstacles-ETriangle"
TRIANGLE = "Obstacles-Triangle"
GLASS = "Glass-Cube"
TNT = "TNT-Box"


def vec(x, y, z):
    return {"x": round(x, 4), "y": round(y, 4), "z": round(z, 4)}


def block(kind, x, y, z, size=1.0, yaw=0.0, mass=None, length=None):
    """length stretches the block along x (a lintel)."""
    node = {
        "target": kind,
        "tag": "Obstacles",
        "layer": 8,
        "position": vec(x, y, z),
        "rotation": vec(0, yaw, 0),
        "scale": vec(length if length is not None else size, size, size),
    }
    if mass is not None:
        node["rigidbody"] = {"gravity": True, "kinematic": False, "mass": mass}
    return node


def base(name, mesh, x, z, width, depth, height=0.5):
    node = {
        "target": name,
        "tag": "Untagged",
        "mesh": mesh,
        "position": vec(x, BASE_TOP - height / 2, z),
        "rotation": vec(0, 0, 0),
        "scale": vec(width, height, depth),
    }
    # No rigid body: a static base lets the blocks resting on it sleep, where a kinematic one would keep
    # every block it touches awake.
    return node


def pick_kind(rng, hardness, allow_special=True):
    roll = rng.random()
    if allow_special and roll < 0.06 + 0.1 * hardness:
        return GLASS
    if allow_special and roll < 0.10 + 0.14 * hardness:
        return TNT
    return CUBE


def tower(rng, hardness, x, z, height, size):
    nodes = []
    for level in range(height):
        kind = pick_kind(rng, hardness) if level > 0 else CUBE
        nodes.append(block(kind, x, BASE_TOP + size * (level + 0.5), z, size))
    if rng.random() < 0.5:
        nodes.append(block(CYLINDER, x, BASE_TOP + size * (height + 0.5), z, size * 0.9))
    return nodes


def pyramid(rng, hardness, z, rows, size):
    nodes = []
    for row in range(rows):
        count = rows - row
        for i in range(count):
            x = (i - (count - 1) / 2) * size * 1.02
            nodes.append(block(pick_kind(rng, hardness), x, BASE_TOP + size * (row + 0.5), z, size))
    nodes.append(block(ETRIANGLE, 0, BASE_TOP + size * (rows + 0.5), z, size))
    return nodes


def wall(rng, hardness, z, columns, rows, size):
    nodes = []
    for row in range(rows):
        for col in range(columns):
            x = (col - (columns - 1) / 2) * size * 1.02
            nodes.append(block(pick_kind(rng, hardness), x, BASE_TOP + size * (row + 0.5), z, size))
    for col in range(0, columns, 2):
        x = (col - (columns - 1) / 2) * size * 1.02
        nodes.append(block(TRIANGLE, x, BASE_TOP + size * (rows + 0.5), z, size))
    return nodes


def arch(rng, hardness, z, span, pillar, size):
    nodes = []
    for side in (-1, 1):
        x = side * (span / 2) * size
        for level in range(pillar):
            nodes.append(block(CUBE, x, BASE_TOP + size * (level + 0.5), z, size))
    # One long lintel from pillar to pillar: loose blocks laid across the gap would have nothing under them.
    lintel_y = BASE_TOP + size * (pillar + 0.5)
    nodes.append(block(CUBE, 0, lintel_y, z, size, length=(span + 1) * size))
    for side in (-1, 1):
        nodes.append(block(pick_kind(rng, hardness), side * (span / 2) * size, lintel_y + size, z, size))
    nodes.append(block(ETRIANGLE, 0, lintel_y + size, z, size))
    return nodes


def ring(rng, hardness, z, count, radius, size):
    nodes = []
    for i in range(count):
        angle = 2 * math.pi * i / count
        x = math.sin(angle) * radius
        dz = math.cos(angle) * radius
        kind = CYLINDER if i % 2 else pick_kind(rng, hardness)
        nodes.append(block(kind, x, BASE_TOP + size * 0.5, z + dz, size, yaw=math.degrees(angle)))
        nodes.append(block(CUBE, x, BASE_TOP + size * 1.5, z + dz, size, yaw=math.degrees(angle)))
    return nodes


def movement_for(rng, hardness, index):
    """Every fourth level from the middle of the library on has a sliding or spinning base."""
    if hardness < 0.25 or index % 4 != 3:
        return None
    if rng.random() < 0.5:
        return {"X": True, "moveXVal": rng.choice([-2.5, 2.5]), "moveTime": round(2.5 - hardness, 2),
                "rotVal": {"x": 0, "y": 0}}
    speed = round(15 + 25 * hardness, 1)
    return {"rotateY": True, "rotVal": {"x": speed, "y": speed + 10}, "moveTime": 1}


def level(index, count, boss):
    rng = random.Random(("boss" if boss else "level") + str(index))
    hardness = index / max(1, count - 1)
    size = 1.0 if rng.random() < 0.7 else 0.8
    shape = rng.choice(["tower", "pyramid", "wall", "arch", "ring"]) if index > 2 else ["tower", "pyramid", "wall"][index]
    if shape == "tower":
        towers = 1 + int(hardness * 3 + rng.random())
        blocks = []
        for t in range(towers):
            x = (t - (towers - 1) / 2) * 2.2 * size
            blocks += tower(rng, hardness, x, BASE_Z, 3 + int(hardness * 4 + rng.random() * 2), size)
        width, depth = max(4.0, towers * 2.6), 4.0
    elif shape == "pyramid":
        rows = 3 + int(hardness * 4)
        blocks = pyramid(rng, hardness, BASE_Z, rows, size)
        width, depth = rows * size * 1.2 + 2, 4.0
    elif shape == "wall":
        columns, rows = 3 + int(hardness * 4), 2 + int(hardness * 3)
        blocks = wall(rng, hardness, BASE_Z, columns, rows, size)
        width, depth = columns * size * 1.2 + 2, 4.0
    elif shape == "arch":
        span = 2 + 2 * int(hardness * 2)
        blocks = arch(rng, hardness, BASE_Z, span, 2 + int(hardness * 3), size)
        width, depth = (span + 3) * size + 1, 4.0
    else:
        count_in_ring = 6 + 2 * int(hardness * 3)
        radius = 1.0 + count_in_ring * 0.22
        blocks = ring(rng, hardness, BASE_Z, count_in_ring, radius, size)
        width = depth = radius * 2 + 3

    if boss:
        # A boss stage adds a second tower row behind the first and a TNT core.
        blocks += tower(rng, 1.0, 0, BASE_Z + 2.5, 4 + int(hardness * 4), size)
        blocks.append(block(TNT, 0, BASE_TOP + 0.5, BASE_Z - 2.0, 1.0))
        depth += 3

    movement = None if boss else movement_for(rng, hardness, index)
    stage_z = BASE_Z + (1.25 if boss else 0)
    stage = base("Stage", "Base-Platform", 0, stage_z, width, depth)
    foot = base("Foot", "Base-Pillar", 0, stage_z, 1.5, 1.5, height=3.0)
    foot["position"] = vec(0, BASE_TOP - 0.5 - 1.5, stage_z)
    if movement:
        # The stage and its stack move as one group, so the blocks ride the stage instead of being left
        # standing on air when it slides away beneath them.
        children = [{
            "target": "Mover",
            "tag": "Untagged",
            "position": vec(0, 0, stage_z),
            "rotation": vec(0, 0, 0),
            "scale": vec(1, 1, 1),
            "movement": movement,
            "children": [stage] + blocks,
        }]
    else:
        children = [foot, stage] + blocks

    # Blocks weigh enough to topple rather than fly, so a normal stack often takes a shot more than one
    # per four blocks; its spare shell keeps the early levels friendly.
    shells = max(3, min(12, math.ceil(len(blocks) / (5 if boss else 4)) + (2 if boss else 3)))
    return {
        "target": ("Boss_%02d" if boss else "Level_%03d") % index,
        "tag": "Untagged",
        "balls": shells,
        "position": vec(0, 0, 0),
        "rotation": vec(0, 0, 0),
        "scale": vec(1, 1, 1),
        "children": children,
    }


def main():
    if "--check" in sys.argv[1:]:
        generated_files.check_only()
    for index in range(NORMAL_COUNT):
        write("Level_%03d" % index, level(index, NORMAL_COUNT, False))
    for index in range(BOSS_COUNT):
        write("Boss_%02d" % index, level(index, BOSS_COUNT, True))
    return generated_files.finish(os.path.basename(__file__))


def write(name, data):
    text = json.dumps(data, sort_keys=True, separators=(",", ":")) + "\n"
    generated_files.put(os.path.join(OUT, name + ".json"), text.encode("utf-8"))


if __name__ == "__main__":
    sys.exit(main())
