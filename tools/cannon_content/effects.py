"""Shell and effect templates under Effects/RawArts/pp/, the paths the cannon and super-fire catalogues
name. Shells are spheres with a rigid body and a sphere collider, tagged "Ball"; effects are small
particle systems that the code which creates them also destroys."""

from .nodes import lit_material, node

EFFECT_DIR = "Effects/RawArts/pp/"
MATERIAL_DIR = "Effects/Materials/"

WHITE = (1, 1, 1, 1)


def rgba(r, g, b, a=1.0):
    return [r, g, b, a]


# Shell templates: name -> (scale, mass, colour). The cannon sets the mass of its own shells; super
# shells keep the template's.
SHELLS = {}
_SHELL_COLOURS = {
    "Noraml": rgba(0.2, 0.2, 0.22), "Ice": rgba(0.7, 0.9, 1.0), "Fire": rgba(0.95, 0.35, 0.1),
    "Arc": rgba(0.65, 0.45, 1.0), "Adsorption": rgba(0.2, 0.85, 0.8), "Double": rgba(1.0, 0.9, 0.3),
    "Split": rgba(1.0, 0.6, 0.15),
}
_SHELL_KINDS = {
    1: "Noraml", 2: "Ice", 3: "Fire", 4: "Arc", 5: "Noraml", 6: "Split", 7: "Adsorption", 8: "Noraml",
    9: "Fire", 10: "Ice", 11: "Arc", 12: "Noraml", 13: "Adsorption", 14: "Noraml", 15: "Double", 16: "Fire",
    17: "Ice", 18: "Arc", 19: "Noraml", 20: "Split", 21: "Adsorption", 22: "Noraml",
}
for number, kind in _SHELL_KINDS.items():
    # Heavier cannons fire slightly bigger shells; a few sizes keep the barrels' spacing clear.
    size = 0.5 if number <= 7 else (0.55 if number <= 13 else 0.6)
    SHELLS[f"effects_{number:02d}"] = (size, 2.5, kind)
SHELLS["effects_FireSun_01"] = (0.3, 1.0, "Split")      # the split shell's small bomb
SHELLS["effects_SF_01_02"] = (1.2, 75.0, "Noraml")      # the big super shell
SHELLS["effects_SF_02_02"] = (0.4, 2.5, "Double")       # a shotgun pellet
SHELLS["effects_SF_04_02"] = (1.0, 5.0, "BlackHole")    # the black hole; the super fire makes it kinematic
_SHELL_COLOURS["BlackHole"] = rgba(0.05, 0.0, 0.1)


def particles(color, end_color=None, burst=0, rate=0.0, looping=False, lifetime=(0.3, 0.6), speed=(2.0, 4.0),
              size=(0.2, 0.35), shape="Sphere", radius=0.1, angle=25.0, gravity=0.0, duration=1.0,
              space="World", size_end=0.2):
    system = {
        "type": "ParticleSystem", "duration": duration, "looping": looping, "playOnAwake": True,
        "startLifetime": list(lifetime), "startSpeed": list(speed), "startSize": list(size),
        "startColor": list(color), "gravityModifier": gravity, "maxParticles": 200, "simulationSpace": space,
        "rateOverTime": rate, "shape": shape, "shapeRadius": radius, "shapeAngle": angle,
        "colorOverLifetimeStart": list(WHITE),
        "colorOverLifetimeEnd": list(end_color if end_color else (color[0], color[1], color[2], 0.0)),
        "sizeOverLifetimeStart": 1.0, "sizeOverLifetimeEnd": size_end,
    }
    if burst:
        system["bursts"] = [{"time": 0.0, "count": burst}]
    return system


def muzzle(color):
    return particles(color, burst=28, lifetime=(0.15, 0.35), speed=(3.0, 7.0), size=(0.2, 0.4), shape="Cone",
                     angle=20.0)


def attach(color):
    return particles(color, rate=45.0, looping=True, lifetime=(0.2, 0.4), speed=(0.2, 0.6), size=(0.25, 0.4))


def hit(color, count=40, speed=(2.5, 6.0), size=(0.25, 0.5)):
    return particles(color, burst=count, lifetime=(0.3, 0.8), speed=speed, size=size)


def aura(color):
    return particles(color, rate=30.0, looping=True, lifetime=(0.8, 1.2), speed=(0.3, 0.8), size=(0.15, 0.3),
                     shape="Hemisphere", radius=1.1, gravity=-0.05, space="Local")


FIRE = rgba(1.0, 0.55, 0.1)
FIRE_HOT = rgba(1.0, 0.85, 0.3)
ICE = rgba(0.6, 0.9, 1.0)
ARC = rgba(0.7, 0.5, 1.0)
ARC_TEAL = rgba(0.3, 1.0, 0.9)
GOLD = rgba(1.0, 0.85, 0.3)
SMOKE = rgba(0.7, 0.7, 0.7, 0.8)

EFFECTS = {
    "effects_FireMuzzle_01": muzzle(FIRE),
    "effects_FireMuzzle_02": muzzle(FIRE_HOT),
    "effects_IceMuzzle": muzzle(ICE),
    "effects_LightingMuzzle_01": muzzle(ARC),
    "effects_LightingMuzzle_02": muzzle(ARC_TEAL),
    "effects_Ice_Attach_01": attach(ICE),
    "effects_Fire_Attach_01": attach(FIRE),
    "effects_Fire_Attach_02": attach(FIRE_HOT),
    "effects_Lighting_Attach_01": attach(ARC),
    "effects_Lighting_Attach_02": attach(ARC_TEAL),
    "effects_IceHit": hit(ICE),
    "effects_TNT": hit(FIRE, count=90, speed=(4.0, 9.0), size=(0.4, 0.8)),
    "effects_LightingHit_01": hit(ARC),
    "effects_LightingHit_02": hit(ARC_TEAL),
    "effects_FireHit_02": hit(FIRE_HOT, count=60),
    "effects_FireSun_02": hit(FIRE_HOT, count=30, speed=(2.0, 4.0)),
    "effects_SF_00_01": aura(GOLD),
    "effects_SF_00_02": aura(ARC_TEAL),
    "effects_SF_00_03": aura(rgba(1.0, 0.4, 0.2)),
    "effects_born_01": hit(SMOKE, count=50, speed=(1.5, 3.0), size=(0.4, 0.7)),
    "effects_born_02": hit(GOLD, count=80, speed=(2.0, 5.0), size=(0.3, 0.6)),
    "effects_SF_01_01": muzzle(GOLD),
    "effects_SF_01_03": hit(GOLD, count=80, speed=(4.0, 8.0), size=(0.4, 0.8)),
    "effects_SF_02_01": muzzle(FIRE_HOT),
    "effects_SF_02_03": hit(FIRE_HOT, count=25),
    "effects_SF_03_01": muzzle(ARC_TEAL),
    "effects_SF_03_03": hit(ARC_TEAL, count=50),
}


def shell(name, size, mass, kind):
    return node(name, scale=(size, size, size), tag="Ball", components=[
        {"type": "Rigidbody", "mass": mass},
        {"type": "SphereCollider"},
        {"type": "MeshRenderer", "mesh": "Sphere", "material": MATERIAL_DIR + "Shell_" + kind},
    ])


def generate():
    files = {}
    for kind, color in _SHELL_COLOURS.items():
        files[f"{MATERIAL_DIR}Shell_{kind}.mat.json"] = lit_material(color, 0.6)
    for name, (size, mass, kind) in SHELLS.items():
        files[f"{EFFECT_DIR}{name}.json"] = shell(name, size, mass, kind)
    for name, system in EFFECTS.items():
        files[f"{EFFECT_DIR}{name}.json"] = node(name, components=[system])
    return files
