"""Shell and effect templates under Effects/RawArts/pp/, the paths the cannon and super-fire catalogues
name. Shells are spheres with a rigid body and a sphere collider, tagged "Ball"; effects are small
particle systems that the code which creates them also destroys."""

from . import props
from .nodes import clip, lit_material, mesh_part, node, scale_curves

EFFECT_DIR = "Effects/RawArts/pp/"
MATERIAL_DIR = "Effects/Materials/"
CLIP_DIR = "Effects/Clips/"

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
# The electrostatic shells act on the blocks inside a trigger around them (radius before the shell's
# scale; the solid sphere's is 0.5).
ELECTROSTATIC_KINDS = ("Arc", "Adsorption", "Double")
ELECTROSTATIC_SHELLS = {f"effects_{number:02d}" for number, kind in _SHELL_KINDS.items()
                        if kind in ELECTROSTATIC_KINDS}
TRIGGER_RADIUS = 1.5
# A split shell sends the blocks by it off at 0.8 of its own speed; slowed on its way (it goes at its
# first contact, so it never lies slowed on the stage) it scatters them off the base instead of to the
# horizon. Other shells keep their speed: one slowed after a hit would lie on the stage or drift down.
SHELL_DRAG = {name: 6.0 for name, (size, mass, kind) in SHELLS.items() if kind == "Split"}
SHELLS["effects_FireSun_01"] = (0.3, 1.0, "Split")      # the split shell's small bomb
SHELLS["effects_SF_01_02"] = (1.2, 75.0, "Noraml")      # the big super shell
SHELLS["effects_SF_02_02"] = (0.4, 2.5, "Double")       # a shotgun pellet
SHELLS["effects_SF_04_02"] = (1.0, 5.0, "BlackHole")    # the black hole; the super fire makes it kinematic
_SHELL_COLOURS["BlackHole"] = rgba(0.05, 0.0, 0.1)


# Particle looks, written by tools/gen_battle_scene.py: an additive glow, an additive four-point glint and
# a soft smoke puff.
GLOW = MATERIAL_DIR + "Particle_Glow"
SPARK = MATERIAL_DIR + "Particle_Spark"
PUFF = MATERIAL_DIR + "Particle_Smoke"


def particles(color, end_color=None, burst=0, rate=0.0, looping=False, lifetime=(0.3, 0.6), speed=(2.0, 4.0),
              size=(0.2, 0.35), shape="Sphere", radius=0.1, angle=25.0, gravity=0.0, duration=1.0,
              space="World", size_end=0.2, material=GLOW):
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
    if material:
        system["material"] = material
    return system


def muzzle(color):
    return particles(color, burst=28, lifetime=(0.12, 0.3), speed=(3.0, 8.0), size=(0.3, 0.6), shape="Cone",
                     angle=18.0, size_end=0.1)


def smoke(count=14, color=(0.85, 0.85, 0.85, 0.55), speed=(0.6, 1.6), size=(0.5, 0.9), lifetime=(0.7, 1.2),
          shape="Cone", angle=30.0, rise=-0.06, radius=0.15):
    """Puffs that drift out, swell and fade, lifted a little as warm smoke is."""
    return particles(color, burst=count, lifetime=lifetime, speed=speed, size=size, shape=shape, angle=angle,
                     radius=radius, gravity=rise, size_end=2.2, material=PUFF)


def sparks(color, count=16, speed=(4.0, 9.0)):
    """Glints thrown out and falling."""
    return particles(color, burst=count, lifetime=(0.35, 0.7), speed=speed, size=(0.12, 0.22), gravity=1.2,
                     size_end=0.4, material=SPARK)


def fired(color):
    """A muzzle: the flash along the barrel and a puff of smoke after it."""
    return [muzzle(color), smoke()]


def struck(color, count=40, speed=(2.5, 6.0), size=(0.25, 0.5)):
    """A hit: a burst of glow with glints flying out of it."""
    return [hit(color, count, speed, size), sparks(color, count=max(8, count // 3))]


def blast():
    """The TNT block's explosion: a fireball that cools from yellow to red over a cloud of smoke that
    rises after it, and glints thrown high. The cloud comes first so the fire is drawn over it."""
    cloud = smoke(count=20, color=(0.45, 0.42, 0.4, 0.55), speed=(1.0, 2.5), size=(0.8, 1.3), lifetime=(0.9, 1.6),
                  shape="Sphere", rise=-0.15, radius=0.4)
    fireball = particles(FIRE_HOT, end_color=rgba(1.0, 0.3, 0.05, 0.0), burst=80, lifetime=(0.3, 0.6),
                         speed=(2.5, 7.5), size=(1.0, 1.8), size_end=0.4)
    return [cloud, fireball, sparks(FIRE_HOT, count=40, speed=(6.0, 12.0))]


def attach(color):
    return particles(color, rate=45.0, looping=True, lifetime=(0.2, 0.4), speed=(0.2, 0.6), size=(0.25, 0.4))


def hit(color, count=40, speed=(2.5, 6.0), size=(0.25, 0.5)):
    return particles(color, burst=count, lifetime=(0.3, 0.8), speed=speed, size=size)


def crackle(color, rate=70.0):
    """An electric field that travels with its shell: a bright flickering core and short glints that
    snap out of it, big enough to read on a phone screen."""
    core = particles(color, rate=rate, looping=True, lifetime=(0.12, 0.25), speed=(0.3, 1.2), size=(0.5, 0.8),
                     radius=0.25, size_end=0.5)
    glints = particles(WHITE_HOT, end_color=(color[0], color[1], color[2], 0.0), rate=rate * 0.6, looping=True,
                       lifetime=(0.1, 0.22), speed=(3.0, 6.0), size=(0.3, 0.45), radius=0.2, size_end=0.6,
                       material=SPARK)
    return [core, glints]


def discharge(color, linger=False):
    """An electric hit: a white flash, a burst of the shell's colour and glints thrown wide; with `linger`
    the field keeps crackling where the effect stays (the adsorbing shell carries its hit effect)."""
    flash = particles(WHITE_HOT, end_color=(color[0], color[1], color[2], 0.0), burst=1, lifetime=(0.15, 0.2),
                      speed=(0.0, 0.0), size=(2.6, 3.0), size_end=1.4)
    layers = [flash, *struck(color, count=70, speed=(3.0, 8.0), size=(0.4, 0.8)),
              sparks(WHITE_HOT, count=30, speed=(6.0, 12.0))]
    return layers + crackle(color, rate=45.0) if linger else layers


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
WHITE_HOT = rgba(0.95, 0.95, 1.0)

EFFECTS = {
    "effects_FireMuzzle_01": fired(FIRE),
    "effects_FireMuzzle_02": fired(FIRE_HOT),
    "effects_IceMuzzle": fired(ICE),
    "effects_LightingMuzzle_01": fired(ARC),
    "effects_LightingMuzzle_02": fired(ARC_TEAL),
    "effects_Ice_Attach_01": attach(ICE),
    "effects_Fire_Attach_01": attach(FIRE),
    "effects_Fire_Attach_02": attach(FIRE_HOT),
    "effects_Lighting_Attach_01": crackle(ARC),
    "effects_Lighting_Attach_02": crackle(ARC_TEAL),
    "effects_IceHit": struck(ICE),
    "effects_TNT": blast(),
    "effects_LightingHit_01": discharge(ARC),
    "effects_LightingHit_02": discharge(ARC_TEAL, linger=True),
    "effects_FireHit_02": struck(FIRE_HOT, count=60),
    "effects_FireSun_02": hit(FIRE_HOT, count=30, speed=(2.0, 4.0)),
    "effects_SF_00_01": aura(GOLD),
    "effects_SF_00_02": aura(ARC_TEAL),
    "effects_SF_00_03": aura(rgba(1.0, 0.4, 0.2)),
    "effects_born_01": smoke(count=30, color=SMOKE, speed=(1.5, 3.0), size=(0.4, 0.7), shape="Sphere"),
    "effects_born_02": hit(GOLD, count=80, speed=(2.0, 5.0), size=(0.3, 0.6)),
    "effects_SF_01_01": muzzle(GOLD),
    "effects_SF_01_03": struck(GOLD, count=80, speed=(4.0, 8.0), size=(0.4, 0.8)),
    "effects_SF_02_01": muzzle(FIRE_HOT),
    "effects_SF_02_03": hit(FIRE_HOT, count=25),
    "effects_SF_03_03": hit(ARC_TEAL, count=50),
}


# The laser's muzzle also draws its beam: a glowing cylinder along the muzzle's forward axis, as long as
# the laser reaches, that flares and thins away while the blocks it took go.
LASER_MUZZLE = "effects_SF_03_01"
LASER_REACH = 100.0
LASER_BEAM_WIDTH = 0.8
LASER_BEAM_CLIP = CLIP_DIR + LASER_MUZZLE + "_Beam"
LASER_BEAM_MATERIAL = MATERIAL_DIR + "LaserBeam"


def laser_beam_material():
    return {"shader": "unlit", "color": list(rgba(0.45, 1.0, 0.95, 0.85)), "transparent": True,
            "blend": "additive"}


def laser_beam_clip():
    keys = [(0.0, LASER_BEAM_WIDTH), (0.1, LASER_BEAM_WIDTH * 1.5), (0.5, 0.0)]
    curves = [curve for curve in scale_curves("Beam", keys) if not curve["property"].endswith(".y")]
    return clip("effects_SF_03_01_Beam", curves)


def laser_muzzle():
    # A cylinder stands along +Y; turned a quarter about X it lies along +Z, starting at the muzzle.
    beam = mesh_part("Beam", "Cylinder", LASER_BEAM_MATERIAL, position=(0, 0, LASER_REACH / 2),
                     rotation=(90, 0, 0), scale=(LASER_BEAM_WIDTH, LASER_REACH, LASER_BEAM_WIDTH))
    animation = {"type": "Animation", "clip": LASER_BEAM_CLIP, "playAutomatically": True,
                 "clips": [LASER_BEAM_CLIP]}
    return node(LASER_MUZZLE, components=[muzzle(ARC_TEAL), animation], children=[beam])


def shell(name, size, mass, kind):
    body = {"type": "Rigidbody", "mass": mass}
    if name in SHELL_DRAG:
        body["drag"] = SHELL_DRAG[name]
    components = [
        body,
        {"type": "SphereCollider"},
        {"type": "MeshRenderer", "mesh": "Sphere", "material": MATERIAL_DIR + "Shell_" + kind},
    ]
    if name in ELECTROSTATIC_SHELLS:
        components.append({"type": "SphereCollider", "isTrigger": True, "radius": TRIGGER_RADIUS})
    return node(name, scale=(size, size, size), tag="Ball", components=components)


def generate():
    files = {}
    for kind, color in _SHELL_COLOURS.items():
        files[f"{MATERIAL_DIR}Shell_{kind}.mat.json"] = lit_material(color, 0.6)
    for name, (size, mass, kind) in SHELLS.items():
        files[f"{EFFECT_DIR}{name}.json"] = shell(name, size, mass, kind)
    for name, system in EFFECTS.items():
        # An effect of several layers is one object with a particle system for each.
        files[f"{EFFECT_DIR}{name}.json"] = node(name, components=system if isinstance(system, list) else [system])
    files[f"{EFFECT_DIR}{LASER_MUZZLE}.json"] = laser_muzzle()
    files[f"{LASER_BEAM_MATERIAL}.mat.json"] = laser_beam_material()
    files[f"{LASER_BEAM_CLIP}.anim.json"] = laser_beam_clip()
    props.add_to(files, EFFECT_DIR, SHELLS)
    return files
