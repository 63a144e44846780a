"""The battle HUD's widgets inside the HUD panel, laid out at the 720 x 1280 reference and anchored to the
screen's edges so that they stay clear of the stage in the middle: the level bar across the top with the
score under it, the super-fire button in the bottom-right corner, the cannon-trial button, its counter and
its guide in the bottom-left corner, and the shell icons along the bottom edge. Also the BattleHUD
component that the canvas carries beside GameUI, the HUD's animation clips and the registration of the
fire control with the tutorial guide (BattleHUDPanel)."""

from cannon_content.nodes import clip, curve, scale_curves

from . import hud, hud_art, style

HUD = "ButtonCanvas/HudPanel/"
CLIP_DIR = "UIAssets/BattlePanel/Clips/"
SUPER_ON = CLIP_DIR + "SuperFireSelecting"
SUPER_OFF = CLIP_DIR + "SuperFireInverse"
TRIAL_CALL = CLIP_DIR + "TrialCannonCall"
SPIN = CLIP_DIR + "RaysSpin"

SUB_LEVELS = 5          # the level manager's subLevelCount is 4: sub-levels 0 to 4
MARKER_STEP = 68
SHELL_ICONS = 10        # the most shells a level gives
SHELL_STEP = 42

LEVEL_REACHED_TEXT = [0.36, 0.16, 0.02, 1]   # on the gold badge
LEVEL_AHEAD_TEXT = [0.93, 0.96, 1.0, 1]      # on the grey-blue badge


def image(sprite=None, color=(1, 1, 1, 1), raycast=False, **extra):
    value = {"type": "Image", "color": list(color), "raycastTarget": raycast}
    if sprite:
        value["sprite"] = sprite
    value.update(extra)
    return value


def at(anchor, position, size, pivot=(0.5, 0.5)):
    return hud.rect(anchor, anchor, pivot, position, size)


# Words over the battle's busy background (trees, clouds) get a darker, firmer shadow.
def firm_shadow(distance=3):
    return {"type": "Shadow", "effectColor": [0.02, 0.02, 0.06, 0.85], "effectDistance": [distance, -distance]}


def label(name, value, size, position=(0, 0), box=(300, 60), color=style.TEXT, shadow=3, active=True):
    components = [hud.text(value, size, color)] + ([firm_shadow(shadow)] if shadow else [])
    return hud.ui(name, hud.rect((0.5, 0.5), (0.5, 0.5), position=position, size=box), *components, active=active)


def animation(default, clips, auto):
    return {"type": "Animation", "clip": default, "clips": clips, "playAutomatically": auto}


# The level bar ----------------------------------------------------------------------------------------

def level_bar():
    half = (SUB_LEVELS - 1) / 2
    markers = [hud.ui(f"SubLevel_{i}", at((0.5, 0.5), ((i - half) * MARKER_STEP, 0), (34, 34)),
                      image(hud_art.SUB_PENDING)) for i in range(SUB_LEVELS)]
    edge = half * MARKER_STEP + 92
    level_from = hud.ui("LevelFrom", at((0.5, 0.5), (-edge, 0), (hud_art.BADGE_SIZE,) * 2),
                        image(hud_art.LEVEL_REACHED),
                        children=[label("levelFrom", "1", 40, box=(84, 84), color=LEVEL_REACHED_TEXT, shadow=0)])
    glow = hud.ui("NextLevelEffect", at((0.5, 0.5), (edge, 0), (170, 170)), image(hud_art.RAYS),
                  animation(SPIN, [SPIN], True), active=False)
    level_to = hud.ui("ImgLevelTo", at((0.5, 0.5), (edge, 0), (hud_art.BADGE_SIZE,) * 2),
                      image(hud_art.LEVEL_PENDING),
                      children=[label("levelTo", "2", 40, box=(84, 84), color=LEVEL_AHEAD_TEXT, shadow=0)])
    track = hud.ui("Track", at((0.5, 0.5), (0, 0), (2 * half * MARKER_STEP + 60, 20)), image(hud_art.TRACK))
    caption = label("TextHUDLevel", "level", 28, position=(0, 40), box=(240, 40), color=style.TEXT_GOLD)
    boss = label("TextBossLevel", "boss level", 36, position=(0, -44), box=(360, 50), color=[1.0, 0.42, 0.3, 1],
                 active=False)
    # Below the diamond counter of the top-right corner (menu.py), which stays up during the battle.
    return hud.ui("LevelBar", at((0.5, 1), (0, -150), (620, 120)),
                  children=[track, *markers, glow, level_from, level_to, caption, boss])


def score():
    return [
        hud.ui("scoreText", at((0.5, 1), (0, -266), (400, 96)), hud.text("0", 84), hud.shadow(4)),
        hud.ui("bestScoreText", at((0.5, 1), (0, -328), (460, 44)), hud.text("", 32, style.TEXT_GOLD), firm_shadow(2)),
    ]


# The super-fire button ----------------------------------------------------------------------------------

def super_fire_button():
    root = "SuperFireButton/"
    children = [
        hud.ui("EffectSuperFire", at((0.5, 0.5), (0, 0), (240, 240)), image(hud_art.RAYS),
               animation(SPIN, [SPIN], True), active=False),
        hud.ui("Frame", at((0.5, 0.5), (0, 0), (150, 150)), image(hud_art.SUPER_FRAME)),
        hud.ui("ImgSuperFireIcon", at((0.5, 0.5), (0, 0), (104, 104)), image(preserveAspect=True)),
        # The veil over the icon shrinks as the charge grows: full means no charge.
        hud.ui("ImgSuperFireProgress", at((0.5, 0.5), (0, 0), (112, 112)),
               image(hud_art.DISC, (0.02, 0.03, 0.1, 0.62), imageType="Filled", fillMethod="Radial360",
                     fillOrigin=2, fillAmount=1.0, fillClockwise=False)),
        hud.ui("ImgSuperFireDisable", at((0.5, 0.5), (0, 0), (112, 112)), image(hud_art.LOCK), active=False),
        hud.ui("ImgResetSuperFireVideo", at((0.5, 0.5), (50, 50), (56, 56)), image(hud_art.VIDEO_BADGE)),
        label("TextSuperFireName", "", 26, position=(0, -96), box=(220, 40)),
    ]
    node = hud.ui("SuperFireButton", at((1, 0), (-96, 320), (150, 150)), image(color=(1, 1, 1, 0), raycast=True),
                  {"type": "Button", "useColorTint": False, "onClick": hud.call("GameUI.OnClickSuper")},
                  animation(None, [SUPER_ON, SUPER_OFF], False), children=children)
    return node, root


# The cannon trial -----------------------------------------------------------------------------------------

def trial_button():
    return hud.ui("BtnTrialCannon", at((0, 0), (96, 320), (140, 140)), image(hud_art.TRIAL_BUTTON, raycast=True),
                  {"type": "Button", "onClick": hud.call("GameUI.OnClickTryCannon")},
                  animation(TRIAL_CALL, [TRIAL_CALL], False),
                  children=[hud.ui("ImgTrial", at((0.5, 0.5), (0, -66), hud_art.TRIAL_TAG_SIZE),
                                   image(hud_art.TRIAL_TAG))],
                  active=False)


def trial_remaining():
    # "sublevels" under the count of sub-levels left (two lines in Chinese).
    count = label("TextTrialCannonRemain", "5", 64, position=(0, 58), box=(160, 80), color=style.TEXT_GOLD, shadow=4)
    return hud.ui("TextTrialCannonRemainDesc", at((0, 0), (96, 300), (200, 80)),
                  hud.text("sublevels", 32), firm_shadow(3), children=[count], active=False)


def trial_guide():
    """The free first trial, offered on the boss sub-level where the trial button will later be."""
    children = [
        hud.ui("Rays", at((0.5, 0.5), (0, 40), (230, 230)), image(hud_art.RAYS), animation(SPIN, [SPIN], True)),
        hud.ui("Icon", at((0.5, 0.5), (0, 40), (140, 140)), image(hud_art.TRIAL_BUTTON)),
        hud.ui("ImgGuideTrial", at((0.5, 0.5), (0, -26), hud_art.TRIAL_TAG_SIZE), image(hud_art.TRIAL_TAG)),
        label("TextTrailCannonGuideDesc", "5 SUBLEVELS", 30, position=(0, -80), box=(240, 44), color=style.TEXT_GOLD),
    ]
    return hud.ui("TrialCannonGuidePanel", at((0, 0), (120, 330), (230, 260)), image(color=(1, 1, 1, 0), raycast=True),
                  {"type": "Button", "useColorTint": False, "onClick": hud.call("GameUI.OnClickTryCannon")},
                  animation(TRIAL_CALL, [TRIAL_CALL], True), children=children, active=False)


# Shell icons ---------------------------------------------------------------------------------------------

def ammo_display():
    def row(prefix, sprite, y):
        start = -(SHELL_ICONS - 1) / 2 * SHELL_STEP
        return [hud.ui(f"{prefix}_{i}", at((0.5, 0.5), (start + i * SHELL_STEP, y), (34, 34)), image(sprite))
                for i in range(SHELL_ICONS)]
    left = row("Shell", hud_art.SHELL_ICON, -10)
    right = row("Bonus", hud_art.EXTRA_ICON, 34)
    component = {"type": "AmmoDisplay",
                 "LeftAmmos": [f"{HUD}AmmoDisplay/Shell_{i}" for i in range(SHELL_ICONS)],
                 "RightAmmos": [f"{HUD}AmmoDisplay/Bonus_{i}" for i in range(SHELL_ICONS)]}
    return hud.ui("AmmoDisplay", at((0.5, 0), (0, 46), (SHELL_ICONS * SHELL_STEP + 24, 100)), component,
                  children=[*left, *right])


# The panel and the canvas's component ----------------------------------------------------------------------

def widgets():
    """The HUD panel's children above the full-screen fire control, in drawing order."""
    button, _ = super_fire_button()
    return [level_bar(), *score(), ammo_display(), trial_remaining(), trial_button(), trial_guide(), button]


def panel_components():
    return [{"type": "BattleHUDPanel", "PlayCtrlPanel": HUD + "PlayCtrlPanel"}]


def component():
    bar = HUD + "LevelBar/"
    sf = HUD + "SuperFireButton/"
    return {
        "type": "BattleHUD",
        "levelFrom": bar + "LevelFrom/levelFrom", "levelTo": bar + "ImgLevelTo/levelTo",
        "TextHUDLevel": bar + "TextHUDLevel", "TextBossLevel": bar + "TextBossLevel",
        "ImgLevelTo": bar + "ImgLevelTo", "NextLevelEffect": bar + "NextLevelEffect",
        "subLevelsImages": [f"{bar}SubLevel_{i}" for i in range(SUB_LEVELS)],
        "HudTitleFromToTextColors": [LEVEL_REACHED_TEXT, LEVEL_AHEAD_TEXT],
        "scoreText": HUD + "scoreText", "bestScoreText": HUD + "bestScoreText",
        # The lost panel's own lines (panels.py).
        "scoreLoseText": "ButtonCanvas/LosePanel/Card/scoreLoseText",
        "levelNoLoseText": "ButtonCanvas/LosePanel/Card/levelNoLoseText",
        "ImgSuperFireIcon": sf + "ImgSuperFireIcon", "TextSuperFireName": sf + "TextSuperFireName",
        "ImgSuperFireProgress": sf + "ImgSuperFireProgress", "ImgResetSuperFireVideo": sf + "ImgResetSuperFireVideo",
        "ImgSuperFireDisable": sf + "ImgSuperFireDisable", "EffectSuperFire": sf + "EffectSuperFire",
        "SuperFireAnimation": HUD + "SuperFireButton",
        "BtnTrialCannon": HUD + "BtnTrialCannon", "TrialCannonBtnAnimation": HUD + "BtnTrialCannon",
        "ImgTrial": HUD + "BtnTrialCannon/ImgTrial",
        "TextTrialCannonRemain": HUD + "TextTrialCannonRemainDesc/TextTrialCannonRemain",
        "TextTrialCannonRemainDesc": HUD + "TextTrialCannonRemainDesc",
        "TrialCannonGuidePanel": HUD + "TrialCannonGuidePanel",
        "ImgGuideTrial": HUD + "TrialCannonGuidePanel/ImgGuideTrial",
        "TextTrailCannonGuideDesc": HUD + "TrialCannonGuidePanel/TextTrailCannonGuideDesc",
    }


def clips():
    pop = [(0.0, 1.0), (0.12, 1.22), (0.22, 1.14)]
    back = [(0.0, 1.14), (0.15, 1.0)]
    call = [(0.0, 1.0), (0.3, 1.1), (0.6, 1.0), (1.4, 1.0)]
    wiggle = [(0.0, 0.0), (0.1, 8.0), (0.2, -8.0), (0.3, 5.0), (0.4, 0.0), (1.4, 0.0)]
    scale_xy = [c for c in scale_curves("", pop) if not c["property"].endswith(".z")]
    return {
        SUPER_ON + ".anim.json": clip("SuperFireSelecting", scale_xy),
        SUPER_OFF + ".anim.json": clip("SuperFireInverse",
                                       [c for c in scale_curves("", back) if not c["property"].endswith(".z")]),
        TRIAL_CALL + ".anim.json": clip("TrialCannonCall",
                                        [c for c in scale_curves("", call) if not c["property"].endswith(".z")] +
                                        [curve("", "localEulerAngles.z", wiggle)], wrap="Loop"),
        SPIN + ".anim.json": clip("RaysSpin", [curve("", "localEulerAngles.z", [(0.0, 0.0), (6.0, -360.0)])],
                                  wrap="Loop"),
    }


def generate():
    files = hud_art.generate()
    files.update(clips())
    return files
