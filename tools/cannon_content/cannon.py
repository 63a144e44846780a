"""The cannon object, Battle/Cannon: the CannonController with its fields, its audio source and the
shell counter that stands above it. The model is not part of it: the cannon loads "Turrets/" + id when
it starts."""

from .nodes import clip, node, scale_curves

CLIP_DIR = "Battle/CannonClips/"

COUNTER_COLOR = [253 / 255, 224 / 255, 146 / 255, 1.0]
SHADOW_COLOR = [0.1, 0.06, 0.02, 0.75]
SHADOW_OFFSET = (0.04, -0.04, 0.02)  # right, down and behind the text, seen from the camera
COUNTER_AT = (0, 0.6, -1.0)  # in front of the carriage, in the cannon's space
BONUS_AT = (0, 0.45, 0)  # over the counter
AIM_DEPTH = 18.0  # the stage (z = 14) seen from the battle camera at z = -4


def text(value, color, size):
    return {"type": "TextMesh", "text": value, "color": [round(c, 4) for c in color], "fontSize": 10,
            "characterSize": size, "anchor": "MiddleCenter"}


def text_with_shadow(name, value, size, position, active=True):
    shadow = node(name + "Shadow", SHADOW_OFFSET, components=[text(value, SHADOW_COLOR, size)])
    extra = {} if active else {"active": False}
    return node(name, position, components=[text(value, COUNTER_COLOR, size)], children=[shadow], **extra)


def generate():
    pulse = CLIP_DIR + "BallTextAnimation"
    warning = CLIP_DIR + "BallTextWarningAnimation"
    files = {
        # A continued sub-level: the counter swells as the shells come back.
        pulse + ".anim.json": clip("BallTextAnimation", scale_curves("", [(0, 1.0), (0.17, 1.35), (0.34, 1.0)]),
                                   length=0.34, wrap="Loop"),
        # Fewer than three shells: one quick throb.
        warning + ".anim.json": clip("BallTextWarningAnimation",
                                     scale_curves("", [(0, 1.0), (0.12, 1.4), (0.24, 0.9), (0.36, 1.0)])),
    }
    ball_text = text_with_shadow("BallText", "X5", 0.4, (0, 0, 0))
    ball_text.setdefault("components", []).append(
        {"type": "Animation", "clip": warning, "playAutomatically": False})
    # Low in front of the carriage: above the turret it would stand over the stage's bottom blocks on the
    # screen and a tall cannon model would cover it; beside it, the HUD's trial and super-fire buttons do.
    counter = node("Counter", COUNTER_AT,
                   components=[{"type": "Animation", "clip": pulse, "playAutomatically": False}],
                   children=[ball_text, text_with_shadow("ExtraText", "+0 Bonus", 0.3, BONUS_AT, active=False)])
    # The aim point lies this far in front of the camera: the depth of the stage's middle as the battle
    # camera sees it, so a shot flies through the point of the stack under the pointer.
    controller = {
        "type": "CannonController",
        "MaxNoOfBalls": 5, "noOfBalls": 5, "noOfExtraballs": 0,
        "distance": AIM_DEPTH, "defaultFov": 32.5, "minAimHeight": 0.2, "continuousFireInterval": 0.15,
        "ballTextColor": [round(c, 4) for c in COUNTER_COLOR],
        "ballTextWarningColor": [round(c, 4) for c in (233 / 255, 67 / 255, 67 / 255, 1.0)],
        "BallText": "Counter/BallText",
        "BallTextShadow": "Counter/BallText/BallTextShadow",
        "ExtraText": "Counter/ExtraText",
        "ExtraTextShadow": "Counter/ExtraText/ExtraTextShadow",
        "BallTextAnimation": "Counter",
        "BallTextWarningAnimation": "Counter/BallText",
    }
    audio = {"type": "AudioSource", "playOnAwake": False}
    files["Battle/Cannon.json"] = node("Cannon", (0, 0, 0), tag="Player", components=[controller, audio],
                                       children=[counter])
    return files
