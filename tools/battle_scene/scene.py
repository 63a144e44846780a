"""The battle scene file Main.scene.json: the camera (with its shake), the sun, the level manager with
its level lists, the kill zone under the water, the glass-piece pool, the HUD canvas, the cannon and
the default background scene. Also the looks of the level's blocks (their materials and textures), the
particle materials the effect templates name and the glint of the glass pieces."""

from cannon_content.effects import sparks
from cannon_content.nodes import lit_material, node
from gen_levels import BOSS_COUNT, NORMAL_COUNT

from . import backgrounds, battle_props, hud, pictures, shops, sounds

DEFAULT_SCENE = "Scenes_20"
BLOCK_TEXTURES = ["Materials/Textures/Block_01", "Materials/Textures/Block_02", "Materials/Textures/Block_03"]
TNT_TEXTURE = "Materials/Textures/TNT"
PARTICLE_TEXTURES = {"SoftDot": pictures.soft_dot, "Puff": pictures.puff, "Spark": pictures.spark}

# Looking down from behind the cannon keeps the cannon at the bottom of the screen and the tallest stack
# in the upper half: from this far back the widest boss level fits a phone-shaped screen with a margin,
# and the stage stands clear above the cannon. Shells fly nearly straight (120 units a second) from the
# muzzle through the aim point, which lies at the cannon's "distance" in front of the camera under the
# pointer: the stage's depth (see cannon.py), so a shell goes where the player touched the stack.
CAMERA_POSITION = (0, 3.5, -4.0)
CAMERA_PITCH = 8
# On screens wider than this (height over width), landscape included, the camera keeps the height of the
# view instead of its width.
CAMERA_TALLEST_FITTED_HEIGHT = 16 / 9


def camera():
    sky_top = backgrounds.THEMES[DEFAULT_SCENE]["sky"][0]
    return node("Main Camera", CAMERA_POSITION, (CAMERA_PITCH, 0, 0), tag="MainCamera", components=[
        # The cannon adapts the field of view to the screen's shape when it starts.
        {"type": "Camera", "fieldOfView": 32.5, "nearClipPlane": 0.3, "farClipPlane": 400,
         "backgroundColor": [*sky_top, 1], "cullingMask": shops.MAIN_CAMERA_MASK},
        {"type": "CameraShake"},
        {"type": "CameraFit", "fieldOfView": 32.5, "tallestFittedHeight": round(CAMERA_TALLEST_FITTED_HEIGHT, 4)},
    ])


def light():
    return node("Directional Light", rotation=(48, -35, 0), components=[
        {"type": "Light", "color": [1.0, 0.97, 0.9, 1], "intensity": 0.9, "ambientColor": [0.44, 0.47, 0.55, 1]},
    ])


def game_world():
    return node("GameWorld", components=[{
        "type": "GameWorld", "subLevelCount": 4, "startRandomLevel": 40, "BossLevelStartRandomLevel": 42,
        "levelPrefabNames": [f"Level_{i:03d}" for i in range(NORMAL_COUNT)],
        "bossPrefabNames": [f"Boss_{i:02d}" for i in range(BOSS_COUNT)],
        "obstacleMaterials": "Materials/Obstacles",
        "ObstacleTextures": BLOCK_TEXTURES,
        "glassMaterial": "Materials/Objects-Glass",
    }])


# Every shell leaves the cannon at 120 units a second, so one fired at the sky comes down as far as
# 120^2 / 9.81 = 1468 units away; the kill zone reaches that far, or such a shell would fall for ever and
# stay among the live shells.
KILL_ZONE_REACH = 1500


def kill_zone():
    # Its top is the water's surface: a falling block leaves play as it lands and sinks as it shrinks.
    back = -100
    top = backgrounds.WATER_Y
    return node("KillZone", (0, top - 5, (back + KILL_ZONE_REACH) / 2),
                scale=(2 * KILL_ZONE_REACH, 10, KILL_ZONE_REACH - back), components=[
        {"type": "BoxCollider", "isTrigger": True}, {"type": "Shrink"}])


def game_loader():
    # Starts the outside services once per run; the relay is made only through it, so a reload of the
    # scene does not add a second one.
    return node("GameLoader", components=[
        {"type": "GameLoader", "InitObjects": ["Services/AdEventRelay"], "delayObjects": []}])


def scene_file():
    return {"objects": [
        game_loader(),
        battle_props.music(),
        camera(),
        light(),
        game_world(),
        kill_zone(),
        node("GlassChunks", components=[{"type": "ObjectPool", "poolName": "GlassChunks"}]),
        sounds.add_to(shops.install(hud.canvas())),  # last, so every button of the canvas clicks
        shops.model_camera(),
        # The main UI controller loads the chosen background scene when it starts.
        {"template": "Battle/Cannon", "tag": "Player", "transform": {"position": list(backgrounds.CANNON_POSITION)}},
    ]}


def block_materials():
    def with_texture(value, texture):
        value["mainTexture"] = texture
        return value
    return {
        # The level manager recolours and retextures this shared material at every sub-level.
        "Materials/Obstacles.mat.json": with_texture(lit_material((0.85, 0.55, 0.3, 1), 0.25), BLOCK_TEXTURES[0]),
        "Materials/Obstacles-TNT.mat.json": with_texture(lit_material((1, 1, 1, 1), 0.3), TNT_TEXTURE),
        "Materials/Objects-Glass.mat.json": {"shader": "lit", "color": [0.62, 0.88, 1.0, 0.5], "transparent": True,
                                             "floats": {"_Glossiness": 0.95}},
        "Materials/Base.mat.json": lit_material((0.62, 0.64, 0.7, 1), 0.2),
    }


def particle_materials():
    def particle(texture, blend):
        return {"shader": "particle", "transparent": True, "blend": blend, "mainTexture": "Effects/Textures/" + texture}
    return {
        "Effects/Materials/Particle_Glow.mat.json": particle("SoftDot", "additive"),
        "Effects/Materials/Particle_Smoke.mat.json": particle("Puff", "alpha"),
        "Effects/Materials/Particle_Spark.mat.json": particle("Spark", "additive"),
    }


def glass_glint():
    # On every glass piece: a few glints each time the pool hands the piece out, so a block shatters
    # with a sparkle.
    return node("GlassGlint", components=[sparks((0.85, 0.95, 1.0, 1.0), count=3, speed=(1.0, 3.0))])


def generate():
    files = {"Main.scene.json": scene_file(), "Effects/GlassGlint.json": glass_glint()}
    files.update(block_materials())
    files.update(particle_materials())
    painters = [pictures.block_panel, pictures.block_planks, pictures.block_bricks]
    for path, paint in zip(BLOCK_TEXTURES, painters):
        files[path + ".png"] = paint()
    files[TNT_TEXTURE + ".png"] = pictures.tnt()
    for name, paint in PARTICLE_TEXTURES.items():
        files[f"Effects/Textures/{name}.png"] = paint()
    return files
