"""The 22 cannon models under Turrets/, built from primitive meshes.

A model: a base (wheels, box, drum, wedge or tripod) and a "Turret" part that the cannon turns toward
the aim point. The turret holds a body, a "Barrels" group (the fire clip recoils it), accents, and the
points the cannon reads: "ef_01" (main shell), "ef_00" (bonus shell, which starts 1.4 units ahead of
it), "ef_02" (muzzle effect), and "ef_01_NN" / "ef_02_NN" at the tips of the other barrels.
"""

from . import catalogue
from .nodes import clip, curve, lit_material, mesh_part, node, point, scale_curves

MATERIAL_DIR = "Turrets/Materials/"
CLIP_DIR = "Turrets/Clips/"

PALETTE = {
    "Iron": (0.36, 0.38, 0.42, 1), "Gunmetal": (0.22, 0.24, 0.28, 1), "Black": (0.08, 0.08, 0.1, 1),
    "Bronze": (0.62, 0.42, 0.2, 1), "Copper": (0.72, 0.4, 0.26, 1), "Gold": (0.93, 0.74, 0.22, 1),
    "Red": (0.82, 0.16, 0.12, 1), "Crimson": (0.55, 0.06, 0.1, 1), "Orange": (0.95, 0.5, 0.1, 1),
    "Navy": (0.12, 0.18, 0.42, 1), "Sky": (0.42, 0.7, 0.95, 1), "Ice": (0.78, 0.92, 1.0, 1),
    "White": (0.93, 0.94, 0.96, 1), "Violet": (0.52, 0.28, 0.85, 1), "Purple": (0.34, 0.12, 0.5, 1),
    "Yellow": (0.98, 0.88, 0.2, 1), "Teal": (0.1, 0.62, 0.6, 1), "Wood": (0.45, 0.28, 0.14, 1),
}

# Barrel centres across the muzzle face (x, y), main barrel first. A shell starts at each barrel's tip,
# so neighbouring barrels stand further apart than the widest shell (0.6 across): shells that start
# overlapping push each other off their line to the aim point.
BARREL_LAYOUTS = {
    1: [(0.0, 0.0)],
    2: [(-0.32, 0.0), (0.32, 0.0)],
    3: [(0.0, 0.0), (-0.75, 0.0), (0.75, 0.0)],
    4: [(-0.32, 0.32), (0.32, 0.32), (-0.32, -0.32), (0.32, -0.32)],
}

BARREL_START = 0.25   # the barrels begin this far ahead of the turret's centre
SHELL_CLEARANCE = 0.35  # a shell starts this far beyond its barrel's tip
BONUS_HEIGHT = 0.65     # the bonus shell flies this far above the highest barrel
BONUS_LEAD = 1.4        # the cannon moves the bonus shell this far forward from "ef_00"

# id: base, body mesh, barrel length and radius, main and accent colours, accents.
MODELS = {
    "Cannon_01": dict(base="wheels2", body="Sphere", length=1.4, radius=0.22, main="Iron", accent="Wood", extras=[]),
    "Cannon_02": dict(base="box", body="Cube", length=1.6, radius=0.2, main="Violet", accent="Yellow", extras=["coils"]),
    "Cannon_03": dict(base="wheels2", body="Cube", length=1.4, radius=0.18, main="Bronze", accent="Wood", extras=[]),
    "Cannon_04": dict(base="drum", body="Sphere", length=1.5, radius=0.26, main="Orange", accent="Red", extras=["flare"]),
    "Cannon_05": dict(base="wedge", body="Sphere", length=1.5, radius=0.22, main="Ice", accent="White", extras=["fins"]),
    "Cannon_06": dict(base="wheels4", body="Cube", length=1.7, radius=0.24, main="Red", accent="Black", extras=["flare"]),
    "Cannon_07": dict(base="tripod", body="Sphere", length=1.6, radius=0.2, main="Teal", accent="Purple", extras=["coils"]),
    "Cannon_08": dict(base="wheels2", body="Sphere", length=1.9, radius=0.24, main="Gunmetal", accent="Gold", extras=["ring"]),
    "Cannon_09": dict(base="wheels4", body="Cube", length=1.9, radius=0.28, main="Crimson", accent="Orange", extras=["flare", "ring"]),
    "Cannon_10": dict(base="drum", body="Sphere", length=1.8, radius=0.22, main="Sky", accent="Ice", extras=["fins"]),
    "Cannon_11": dict(base="tripod", body="Cube", length=1.9, radius=0.2, main="Violet", accent="Yellow", extras=["coils", "dome"]),
    "Cannon_12": dict(base="wheels4", body="Cube", length=1.8, radius=0.2, main="Navy", accent="Gold", extras=["ring"]),
    "Cannon_13": dict(base="wedge", body="Sphere", length=1.8, radius=0.24, main="Purple", accent="Teal", extras=["dome", "coils"]),
    "Cannon_14": dict(base="box", body="Cube", length=2.2, radius=0.26, main="Black", accent="Gold", extras=["ring"]),
    "Cannon_15": dict(base="drum", body="Cube", length=2.0, radius=0.22, main="Yellow", accent="Teal", extras=["prongs"]),
    "Cannon_16": dict(base="wheels4", body="Sphere", length=2.0, radius=0.25, main="Red", accent="Black", extras=["flare"]),
    "Cannon_17": dict(base="wedge", body="Cube", length=2.1, radius=0.26, main="White", accent="Ice", extras=["spikes"]),
    "Cannon_18": dict(base="tripod", body="Sphere", length=2.2, radius=0.22, main="Purple", accent="Yellow", extras=["coils", "prongs"]),
    "Cannon_19": dict(base="box", body="Cube", length=2.0, radius=0.2, main="Gunmetal", accent="Copper", extras=["ring"]),
    "Cannon_20": dict(base="drum", body="Sphere", length=2.1, radius=0.3, main="Orange", accent="Gold", extras=["flare", "fins"]),
    "Cannon_21": dict(base="drum", body="Sphere", length=2.2, radius=0.24, main="Teal", accent="Violet", extras=["dome", "coils"]),
    "Cannon_22": dict(base="wide", body="Cube", length=2.3, radius=0.2, main="Gold", accent="Black", extras=["ring", "spikes"]),
}


def material(name):
    return MATERIAL_DIR + name


def base_parts(kind, main, accent):
    """The parts below the turret and the turret's height above the model's origin."""
    if kind in ("wheels2", "wheels4", "wide"):
        wide = kind == "wide"
        four = kind != "wheels2"
        carriage = (1.6 if wide else 1.1, 0.35, 1.5 if wide else (1.3 if four else 0.9))
        parts = [mesh_part("Carriage", "Cube", material(accent if kind == "wheels2" else main), (0, 0.55, 0), carriage)]
        wheel = 0.8 if not four else 0.6
        spots = [(-1, 0.0), (1, 0.0)] if not four else [(-1, -0.45), (-1, 0.45), (1, -0.45), (1, 0.45)]
        side = carriage[0] / 2 + 0.08
        for i, (sx, z) in enumerate(spots):
            parts.append(mesh_part(f"Wheel_{i + 1}", "Cylinder", material("Black" if accent != "Black" else "Iron"),
                                   (sx * side, wheel / 2, z), (wheel, 0.14, wheel), (0, 0, 90)))
        return parts, 0.95
    if kind == "box":
        return [mesh_part("Plinth", "Cube", material(accent), (0, 0.3, 0), (1.4, 0.6, 1.4)),
                mesh_part("Plate", "Cube", material(main), (0, 0.65, 0), (1.0, 0.1, 1.0))], 0.95
    if kind == "drum":
        return [mesh_part("Drum", "Cylinder", material(accent), (0, 0.35, 0), (1.3, 0.7, 1.3)),
                mesh_part("Collar", "Cylinder", material(main), (0, 0.74, 0), (0.9, 0.08, 0.9))], 0.95
    if kind == "wedge":
        return [mesh_part("Wedge", "ETriangle", material(accent), (0, 0.35, 0), (1.5, 0.8, 1.4)),
                mesh_part("Seat", "Cube", material(main), (0, 0.72, 0), (0.6, 0.12, 0.6))], 0.95
    if kind == "tripod":
        legs = [mesh_part(f"Leg_{i + 1}", "Cylinder", material(accent), (x, 0.42, z), (0.12, 0.95, 0.12), rot)
                for i, (x, z, rot) in enumerate([(0, -0.3, (-20, 0, 0)), (-0.28, 0.18, (12, 0, 18)),
                                                (0.28, 0.18, (12, 0, -18))])]
        return legs + [mesh_part("Hub", "Sphere", material(main), (0, 0.85, 0), (0.35, 0.35, 0.35))], 1.0
    raise ValueError(kind)


def accent_parts(extras, setup, tip, top):
    """Decorations on the turret; they change the look only."""
    length, radius, accent = setup["length"], setup["radius"], setup["accent"]
    parts = []
    for extra in extras:
        if extra == "coils":
            for i in range(3):
                z = BARREL_START + length * (0.3 + 0.2 * i)
                parts.append(mesh_part(f"Coil_{i + 1}", "Cylinder", material(accent), (0, 0, z),
                                       (radius * 2.6, 0.06, radius * 2.6), (90, 0, 0)))
        elif extra == "ring":
            parts.append(mesh_part("Ring", "Cylinder", material(accent), (0, 0, BARREL_START + 0.15),
                                   (0.75, 0.12, 0.75), (90, 0, 0)))
        elif extra == "fins":
            for i, angle in enumerate((0, 120, 240)):
                parts.append(mesh_part(f"Fin_{i + 1}", "Cube", material(accent), (0, 0, -0.35),
                                       (0.05, 0.7, 0.35), (0, 0, angle)))
        elif extra == "dome":
            parts.append(mesh_part("Dome", "Sphere", material(accent), (0, top + 0.25, -0.1), (0.45, 0.45, 0.45)))
        elif extra == "prongs":
            for i, x in enumerate((-0.22, 0.22)):
                parts.append(mesh_part(f"Prong_{i + 1}", "Cube", material(accent), (x, 0.3, tip - 0.2),
                                       (0.06, 0.06, 0.5)))
        elif extra == "spikes":
            for i, x in enumerate((-0.35, 0.0, 0.35)):
                parts.append(mesh_part(f"Spike_{i + 1}", "ETriangle", material(accent), (x, top + 0.2, -0.15),
                                       (0.2, 0.35, 0.4)))
        elif extra != "flare":
            raise ValueError(extra)
    return parts


def turret(cannon, setup):
    ball_count, muzzle_count = catalogue.FIRING[cannon]
    barrels_count = max(ball_count, muzzle_count)
    layout = BARREL_LAYOUTS[barrels_count]
    length, radius = setup["length"], setup["radius"]
    tip = BARREL_START + length
    barrels = []
    for i, (x, y) in enumerate(layout):
        flare = []
        if "flare" in setup["extras"]:
            flare.append(mesh_part("Flare", "Cylinder", material(setup["accent"]), (0, 0.5, 0), (1.5, 0.08, 1.5)))
        barrels.append(mesh_part(f"Barrel_{i + 1}", "Cylinder", material(setup["main"]),
                                 (x, y, BARREL_START + length / 2), (radius * 2, length, radius * 2), (90, 0, 0),
                                 children=flare))
    top = max(y for _, y in layout) + radius
    children = [mesh_part("Body", setup["body"], material(setup["main"]), scale=(0.8, 0.8, 0.8)),
                node("Barrels", children=barrels)]
    children += accent_parts(setup["extras"], setup, tip, top)

    main_x, main_y = layout[0]
    children.append(point("ef_01", (main_x, main_y, tip + SHELL_CLEARANCE)))
    children.append(point("ef_02", (main_x, main_y, tip + 0.05)))
    children.append(point("ef_00", (0, top + BONUS_HEIGHT, tip + SHELL_CLEARANCE - BONUS_LEAD)))
    for k in range(1, ball_count):
        x, y = layout[k]
        children.append(point(f"ef_01_{k:02d}", (x, y, tip + SHELL_CLEARANCE)))
    for k in range(1, muzzle_count):
        x, y = layout[k]
        children.append(point(f"ef_02_{k:02d}", (x, y, tip + 0.05)))
    return children


def clips_of(cannon, setup):
    """The model's clips by name: fire (the barrels recoil), appear and, for some, leave."""
    recoil = round(0.12 * setup["length"], 3)
    clips = {
        catalogue.FIRE_CLIP: clip(catalogue.FIRE_CLIP, [curve("Turret/Barrels", "localPosition.z",
                                                             [(0, 0), (0.05, -recoil), (0.3, 0)])]),
    }
    born = catalogue.BORN_CLIP[cannon]
    if born == "Cannon_born_00":
        clips[born] = clip(born, scale_curves("", [(0, 0.0), (0.45, 1.12), (0.6, 1.0)]))
    else:
        clips[born] = clip(born, [curve("", "localPosition.y", [(0, 4.0), (0.55, 0.0), (0.7, 0.15), (0.85, 0.0)]),
                                  curve("", "localEulerAngles.y", [(0, -180), (0.55, 0)])]
                           + scale_curves("", [(0, 0.4), (0.55, 1.0)]))
    leave = catalogue.DISAPPEAR_CLIP.get(cannon)
    if leave:
        clips[leave] = clip(leave, [curve("", "localPosition.y", [(0, 0.0), (0.8, 1.5)])]
                            + scale_curves("", [(0, 1.0), (0.2, 1.1), (0.8, 0.0)]))
    return clips


def model(cannon, setup, clip_paths):
    parts, height = base_parts(setup["base"], setup["main"], setup["accent"])
    turret_node = node("Turret", (0, height, 0), children=turret(cannon, setup))
    animation = {"type": "Animation", "clips": clip_paths, "playAutomatically": False}
    return node(cannon, components=[animation], children=parts + [turret_node])


def generate():
    files = {}
    for name, color in PALETTE.items():
        files[f"{MATERIAL_DIR}{name}.mat.json"] = lit_material(color, 0.55 if name in ("Gold", "Copper", "Bronze") else 0.3)
    for cannon, setup in MODELS.items():
        clips = clips_of(cannon, setup)
        paths = []
        for clip_name, value in clips.items():
            path = f"{CLIP_DIR}{cannon}/{clip_name}"
            files[path + ".anim.json"] = value
            paths.append(path)
        files[f"Turrets/{cannon}.json"] = model(cannon, setup, paths)
    return files
