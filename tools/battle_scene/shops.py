"""The three shops of the battle scene's canvas and their templates: the cannon shop "ShopPanel" (CannonUI,
a carousel of "UIPrefab/AvatarPlatformItem" platforms with the cannon models on them), the super-fire
shop "SuperFirePanel" (SuperUI, a list of "UIPrefab/SuperFireItem") and the scene shop "ScenePanel"
(SceneUI, a grid of "UIPrefab/SceneItem"), all hidden until the main menu opens them. Also the grey UI
material "UIPrefab/UIGray", the platform's clips "Jump" and "Idle", the camera that draws the models on
the "UI" layer among the canvases, and every picture the shops show (shop_pictures.py)."""

from cannon_content import turrets
from cannon_content.nodes import clip, curve, lit_material, node

from . import backgrounds, shop_pictures as art, style
from .pictures import paint_all
from .hud import call, rect, shadow, text, ui

PREFAB = "UIPrefab/"
ART = "UIAssets/Shop/"
CANVAS = "ButtonCanvas/"
UI_LAYER = 5
# The cannon shop's cannons stand in this many canvas units a model unit.
MODEL_SCALE = 62

CANNON_IDS = list(turrets.MODELS)
SKILL_IDS = ["SF_01", "SF_02", "SF_03", "SF_04", "SF_05"]
SCENE_IDS = ["Scenes_20", "Scenes_21", "Scenes_22", "Scenes_23", "Scenes_24", "Scenes_25", "Scenes_26",
             "Scenes_27", "Scenes_28", "Scenes_10"]
SCENE_CELLS = 10  # the random choice and the nine scenes of the shop

WHITE = [1, 1, 1, 1]
# The card of every shop in the 720-unit column.
CARD_SIZE = (680, 1100)
CARD_AT = (0, -50)


def image(sprite=None, color=WHITE, raycast=False, **fields):
    component = {"type": "Image", "color": list(color), "raycastTarget": raycast}
    if sprite:
        component["sprite"] = sprite
    component.update(fields)
    return component


def label(name, value, size, position=(0, 0), box=(600, 60), color=style.TEXT, alignment="MiddleCenter",
          anchor=(0.5, 0.5), **fields):
    component = text(value, size, color, alignment)
    component.update(fields)
    return ui(name, rect(anchor, anchor, position=position, size=box), component, shadow(2))


def pill(name, colors, size, position, method, target, children, anchor=(0.5, 0.5), active=True):
    return ui(name, rect(anchor, anchor, position=position, size=size),
              image(ART + f"btn_{colors}", raycast=True), {"type": "Button", "onClick": call(method, target)},
              children=children, active=active)


def backdrop(children, header=True):
    """The full-screen shop: a dimmed world, and in a centred column the card, with a title band or not."""
    scrim = ui("Scrim", rect(), image(ART + "backdrop", raycast=True))
    # Below the menu's diamond counter, which stays over the shops at the top right.
    card = ui("Card", rect((0.5, 0.5), (0.5, 0.5), position=CARD_AT, size=CARD_SIZE),
              image(ART + ("card" if header else "card_plain")))
    return [scrim, card] + children


def close_button(target, method):
    return ui("BtnClose", rect((0.5, 0.5), (0.5, 0.5), position=(300, 458), size=(84, 84)),
              image(ART + "close", raycast=True), {"type": "Button", "onClick": call(method, target)})


# The cannon shop ---------------------------------------------------------------------------------------

CAROUSEL_ITEM = (220, 300)
CAROUSEL_SPACING = 30


def avatar_platform_item():
    """One carousel item: the platform (a turning drum, tilted toward the viewer) with the model point."""
    top = ui_node("Top", "Cylinder", PREFAB + "Materials/PlatformTop", (0, 0.02, 0), (3.1, 0.06, 3.1))
    drum = ui_node("Drum", "Cylinder", PREFAB + "Materials/Platform", (0, -0.2, 0), (3.0, 0.36, 3.0))
    rim = ui_node("Rim", "Cylinder", PREFAB + "Materials/PlatformRim", (0, -0.42, 0), (3.3, 0.1, 3.3))
    platform = node("PlarformTransform", (0, 0, 0), (0, 150, 0), layer="UI", components=[
        {"type": "Animation", "clip": PREFAB + "Clips/Idle", "playAutomatically": True,
         "clips": [PREFAB + "Clips/Idle", PREFAB + "Clips/Jump"]}],
        children=[rim, drum, top, node("AvatarPoint", (0, 0.05, 0), layer="UI")])
    tilt = node("Tilt", (0, -95, 0), (-18, 0, 0), (MODEL_SCALE, MODEL_SCALE, MODEL_SCALE), layer="UI",
                children=[platform])
    return ui("AvatarPlatformItem", rect(size=CAROUSEL_ITEM, anchor_min=(0, 0.5), anchor_max=(0, 0.5)),
              {"type": "AvatarPlatformItem", "AvatarPoint": "Tilt/PlarformTransform/AvatarPoint",
               "PlarformTransform": "Tilt/PlarformTransform"},
              children=[tilt])


def ui_node(name, mesh, material, position, scale):
    return node(name, position, scale=scale, layer="UI",
                components=[{"type": "MeshRenderer", "mesh": mesh, "material": material}])


def platform_clips():
    turn = 7.0
    idle = clip("Idle", [curve("", "localEulerAngles.y", [(0, 150), (1, 150)]),
                         curve("", "localPosition.y", [(0, 0), (1, 0)])], length=1, wrap="Once")
    # The centred cannon hops once, then keeps turning on its platform.
    hop = [(0, 0), (0.12, 0.55), (0.28, 0), (0.38, 0.18), (0.48, 0), (turn, 0)]
    jump = clip("Jump", [curve("", "localPosition.y", hop),
                         curve("", "localEulerAngles.y", [(0, 150), (turn, 510)])], length=turn, wrap="Loop")
    return {PREFAB + "Clips/Idle.anim.json": idle, PREFAB + "Clips/Jump.anim.json": jump}


def cannon_panel():
    target = CANVAS + "ShopPanel"
    path = target + "/"
    content = ui("Content", rect((0, 0.5), (0, 0.5), (0, 0.5), size=(CAROUSEL_ITEM[0], CAROUSEL_ITEM[1])),
                 {"type": "HorizontalLayoutGroup", "spacing": CAROUSEL_SPACING, "childAlignment": "MiddleLeft",
                  "childForceExpandWidth": False, "childForceExpandHeight": False})
    # Its left edge is the carousel's origin: the view's pivot is at its left, at x = 0 of the stretched area.
    scroll = ui("ScrollView", rect((0, 0), (1, 1), (0, 0.5)),
                image(None, [1, 1, 1, 0], raycast=True),
                {"type": "ScrollRect", "content": path + "Carousel/ScrollView/Content", "horizontal": True,
                 "vertical": False, "inertia": False, "movementType": "Unrestricted"},
                {"type": "CenterOnChild", "Dir": "Horizontal", "MoveTime": 0.2, "MaxScale": 1.6},
                children=[content], active=False)
    # As wide as the card, so the carousel centres on the card on every window shape.
    carousel = ui("Carousel", rect((0.5, 0.5), (0.5, 0.5), (0, 0.5), (-CARD_SIZE[0] / 2, 190), (CARD_SIZE[0], 480)),
                  children=[scroll])
    stage_glow = ui("Spotlight", rect((0.5, 0.5), (0.5, 0.5), position=(0, 130), size=(520, 520)),
                    image(ART + "spotlight"))
    diamond = ui("ImgDiamond", rect((0, 0.5), (0, 0.5), position=(58, 4), size=(56, 56)), image(ART + "diamond"))
    price = pill("BtnPrice", "gold", (300, 112), (-160, -470), "CannonUI.OnClickCannonPrice", target, [
        diamond,
        ui("TextDiamondCount", rect(position=(30, 6)), text("", style.BUTTON_SIZE), shadow(3))])
    use = pill("BtnUse", "blue", (300, 112), (0, -470), "CannonUI.OnClickUse", target, [
        ui("TextUse", rect(position=(0, 6)), text("", 40), shadow(3))])
    video = pill("BtnVideo", "green", (300, 112), (160, -470), "CannonUI.OnClickVideo", target, [
        ui("ImgVideo", rect((0, 0.5), (0, 0.5), position=(52, 4), size=(56, 56)), image(ART + "video")),
        ui("TextTrial", rect(position=(30, 6), size=(-100, 0)), text("", 36), shadow(3))])
    red_dot = ui("RedDot", rect((0.5, 0.5), (0.5, 0.5), position=(-20, -432), size=(40, 40)), image(ART + "red_dot"))
    children = [
        stage_glow, carousel,
        label("TextSpecialEffectTitle", "", 44, (0, -140), (600, 64), style.TEXT_GOLD),
        label("TextSpecialEffectDesc", "", 30, (0, -240), (600, 150), lineSpacing=1.05),
        label("TextDescClearLevel", "", 40, (0, -360), (600, 60)),
        price, use, video, red_dot,
        close_button(target, "CannonUI.OnClickClose"),
    ]
    fields = {"type": "CannonUI", "ScrollView": path + "Carousel/ScrollView",
              "ScrollContent": path + "Carousel/ScrollView/Content",
              "TextDescClearLevel": path + "TextDescClearLevel", "BtnUse": path + "BtnUse",
              "TextUse": path + "BtnUse/TextUse", "BtnPrice": path + "BtnPrice", "ImgDiamond": path + "BtnPrice/ImgDiamond",
              "BtnVideo": path + "BtnVideo", "TextDiamondCount": path + "BtnPrice/TextDiamondCount",
              "TextTrial": path + "BtnVideo/TextTrial", "RedDot": path + "RedDot",
              "TextSpecialEffectTitle": path + "TextSpecialEffectTitle",
              "TextSpecialEffectDesc": path + "TextSpecialEffectDesc", "ShakeDuration": 0.2, "ShakeLevel": 6}
    return ui("ShopPanel", rect(), fields, children=backdrop(children, header=False), active=False)


# The super-fire shop -----------------------------------------------------------------------------------

SKILL_CELL = (620, 176)
SKILL_SPACING = 18


def cell_parts(width, height, icon, icon_at, bar_at, bar_size):
    """The images every shop cell has, in drawing order, under its button."""
    return [
        ui("ImgLocked", rect(), image(ART + f"cell_locked_{width}")),
        ui("ImgUnlocked", rect(), image(ART + f"cell_{width}", imageType="Filled", fillMethod="Horizontal",
                                        fillOrigin=0, fillAmount=1)),
        ui("ImgLocked_1", rect((0.5, 0.5), (0.5, 0.5), position=bar_at, size=bar_size), image(ART + "bar_track")),
        ui("ImgUnlocked_1", rect((0.5, 0.5), (0.5, 0.5), position=bar_at, size=bar_size),
           image(ART + "bar_fill", imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=1)),
        # The chosen cell's face covers the bar: chosen means owned, so the way there is no longer shown.
        ui("ImgSelected", rect(), image(ART + f"cell_selected_{width}"), active=False),
        ui(icon, rect((0.5, 0.5), (0.5, 0.5), position=icon_at, size=(128, 128)), image(None)),
        ui("ImgLockedFG", rect((0.5, 0.5), (0.5, 0.5), position=icon_at, size=(96, 96)), image(ART + "padlock")),
    ]


def super_fire_item():
    width, height = SKILL_CELL
    parts = cell_parts(width, height, "SuperFireIcon", (-226, 0), (0, -40), (280, 22))
    parts += [
        label("TextName", "", 42, (60, 36), (400, 56), alignment="MiddleLeft"),
        label("TextLevel", "", 26, (0, -40), (280, 30)),
        label("TextReachLevel", "", 24, (226, -40), (176, 40), style.TEXT_GOLD),
        ui("ImgGet", rect((0.5, 0.5), (0.5, 0.5), position=(232, -36), size=(150, 64)), image(None)),
        ui("TextDiamond", rect((0.5, 0.5), (0.5, 0.5), position=(240, 36), size=(120, 48)),
           text("", 36, alignment="MiddleLeft"), shadow(2),
           children=[ui("Diamond", rect((0, 0.5), (0, 0.5), position=(-24, 0), size=(40, 40)), image(ART + "diamond"))]),
        ui("RedDot", rect((1, 1), (1, 1), position=(-14, -14), size=(36, 36)), image(ART + "red_dot")),
    ]
    btn = ui("Btn", rect(), image(None, [1, 1, 1, 0], raycast=True), {"type": "Button", "useColorTint": False},
             children=parts)
    fields = {"type": "SuperItem", "Btn": "Btn"}
    for name in ("SuperFireIcon", "ImgSelected", "ImgLocked", "ImgUnlocked", "ImgLocked_1", "ImgUnlocked_1",
                 "ImgLockedFG", "ImgGet", "RedDot", "TextLevel", "TextReachLevel", "TextDiamond", "TextName"):
        fields[name] = "Btn/" + name
    return ui("SuperFireItem", rect((0.5, 1), (0.5, 1), size=SKILL_CELL), fields, children=[btn])


def list_view(path, height, content_height, layout):
    content = ui("Content", rect((0, 1), (1, 1), (0.5, 1), size=(0, content_height)), layout)
    return ui("ScrollView", rect((0.5, 0.5), (0.5, 0.5), position=(0, -114), size=(640, height)),
              image(None, [1, 1, 1, 0.001], raycast=True), {"type": "Mask", "showMaskGraphic": False},
              {"type": "ScrollRect", "content": path + "ScrollView/Content", "horizontal": False, "vertical": True,
               "movementType": "Elastic"},
              children=[content], active=False)


def shop_screen(name, component, title_text, cell_count, cell_height, spacing, layout, extra=None):
    target = CANVAS + name
    path = target + "/"
    content_height = cell_count * cell_height + (cell_count - 1) * spacing + 24
    children = [
        label("TextTitle", "", style.TITLE_SIZE, (0, 448), (540, 90), style.TEXT_GOLD),
        label("TextProgress", "", 40, (0, 382), (300, 56)),
        list_view(path, 880, content_height, layout),
        close_button(target, component + ".OnClickClose"),
    ]
    fields = {"type": component, "ScrollView": path + "ScrollView", "ScrollContent": path + "ScrollView/Content",
              "TextProgress": path + "TextProgress", "TextTitle": path + "TextTitle", "ShakeDuration": 0.2}
    fields.update(extra or {})
    return ui(name, rect(), fields, children=backdrop(children), active=False)


def super_fire_panel():
    layout = {"type": "VerticalLayoutGroup", "spacing": SKILL_SPACING, "padding": {"top": 12},
              "childAlignment": "UpperCenter", "childForceExpandWidth": False, "childForceExpandHeight": False}
    return shop_screen("SuperFirePanel", "SuperUI", "", len(SKILL_IDS), SKILL_CELL[1], SKILL_SPACING, layout,
                       {"ShakeLevel": 10})


# The scene shop ----------------------------------------------------------------------------------------

SCENE_CELL = (300, 276)
SCENE_SPACING = 20


def scene_item():
    width, height = SCENE_CELL
    parts = cell_parts(width, height, "SceneIcon", (0, 40), (0, -108), (240, 24))
    # The scene picture is wider than the skills' icons.
    parts[5] = ui("SceneIcon", rect((0.5, 0.5), (0.5, 0.5), position=(0, 40), size=art.THUMB), image(None))
    parts[6] = ui("ImgLockedFG", rect((0.5, 0.5), (0.5, 0.5), position=(0, 40), size=(96, 96)), image(ART + "padlock"))
    parts += [
        label("TextLevel", "", 24, (0, -108), (240, 30)),
        label("TextReachLevel", "", 26, (0, -72), (280, 36), style.TEXT_GOLD),
        ui("ImgGet", rect((0.5, 0.5), (0.5, 0.5), position=(0, 40), size=(150, 64)), image(None)),
        ui("RedDot", rect((1, 1), (1, 1), position=(-14, -14), size=(36, 36)), image(ART + "red_dot")),
    ]
    btn = ui("Btn", rect(), image(None, [1, 1, 1, 0], raycast=True), {"type": "Button", "useColorTint": False},
             children=parts)
    fields = {"type": "SceneItem", "Btn": "Btn"}
    for name in ("SceneIcon", "ImgSelected", "ImgLocked", "ImgUnlocked", "ImgLocked_1", "ImgUnlocked_1",
                 "ImgLockedFG", "ImgGet", "RedDot", "TextLevel", "TextReachLevel"):
        fields[name] = "Btn/" + name
    return ui("SceneItem", rect(size=SCENE_CELL), fields, children=[btn])


def scene_panel():
    rows = (SCENE_CELLS + 1) // 2
    layout = {"type": "GridLayoutGroup", "cellSize": list(SCENE_CELL), "spacing": [SCENE_SPACING, SCENE_SPACING],
              "padding": {"top": 12}, "childAlignment": "UpperCenter", "constraint": "FixedColumnCount",
              "constraintCount": 2}
    return shop_screen("ScenePanel", "SceneUI", "", rows, SCENE_CELL[1], SCENE_SPACING, layout, {"ShakeLevel": 6})


# The scene --------------------------------------------------------------------------------------------

def panels():
    """The shops, hidden, for the battle scene's canvas."""
    return [cannon_panel(), super_fire_panel(), scene_panel()]


def model_camera():
    """Draws the "UI" layer's models (the cannon shop's cannons) among the canvases of sorting order 0."""
    return node("UIModelCamera", components=[
        {"type": "Camera", "clearFlags": "Depth", "cullingMask": 1 << UI_LAYER, "canvasSortingOrder": 0}])


# The main camera leaves the models of the "UI" layer to the model camera.
MAIN_CAMERA_MASK = 0xFFFFFFFF & ~(1 << UI_LAYER)


# Files ------------------------------------------------------------------------------------------------

def pictures():
    # Painted in parallel: each is a function of nothing, called in a worker.
    paint = {}
    for cannon_id in CANNON_IDS:
        paint[f"UIAssets/{cannon_id}.png"] = lambda cannon_id=cannon_id: art.cannon_icon(cannon_id)
    for skill_id in SKILL_IDS:
        paint[f"UIAssets/{skill_id}.png"] = lambda skill_id=skill_id: art.skill_icon(skill_id)
    for scene_id in SCENE_IDS:
        paint[f"UIAssets/{scene_id}.png"] = lambda scene_id=scene_id: art.scene_thumb(backgrounds.THEMES[scene_id])
    paint["UIAssets/scene_random.png"] = art.random_thumb
    paint["UIAssets/scene_unlock_masking.png"] = art.buy_mark
    paint[ART + "backdrop.png"] = lambda: art.gradient((0.1, 0.12, 0.26), (0.03, 0.04, 0.1))
    paint[ART + "card.png"] = lambda: style.card(*CARD_SIZE, header=150)
    paint[ART + "card_plain.png"] = lambda: style.card(*CARD_SIZE)
    paint[ART + "spotlight.png"] = art.spotlight
    paint[ART + "close.png"] = art.close_button
    paint[ART + "diamond.png"] = art.diamond
    paint[ART + "video.png"] = art.video_icon
    paint[ART + "red_dot.png"] = art.red_dot
    paint[ART + "padlock.png"] = art.padlock
    paint[ART + "bar_track.png"] = lambda: art.bar(240, 24, (0.3, 0.32, 0.38))
    paint[ART + "bar_fill.png"] = lambda: art.bar(240, 24, (0.3, 0.85, 0.4))
    for width, height in (SKILL_CELL, SCENE_CELL):
        for name, colors in ((f"cell_{width}", ((0.34, 0.5, 0.92), (0.18, 0.28, 0.66), (0.1, 0.14, 0.36))),
                             (f"cell_locked_{width}", ((0.42, 0.43, 0.48), (0.28, 0.29, 0.33), (0.16, 0.17, 0.2))),
                             (f"cell_selected_{width}", ((0.46, 0.62, 1.0), (0.24, 0.36, 0.8), style.PANEL_RIM))):
            paint[ART + name + ".png"] = lambda width=width, height=height, colors=colors: art.cell_card(
                width, height, *colors)
    for name, colors in (("gold", style.GOLD), ("blue", style.BLUE), ("green", style.GREEN)):
        paint[ART + f"btn_{name}.png"] = lambda colors=colors: style.button(colors, 300, 112)
    files = paint_all(paint)
    files["UIAssets/scene_unlock_masking_CN.png"] = files["UIAssets/scene_unlock_masking.png"]
    return files


def generate():
    files = pictures()
    files.update(platform_clips())
    files[PREFAB + "UIGray.mat.json"] = {"shader": "UI/Gray"}
    files[PREFAB + "Materials/Platform.mat.json"] = lit_material((0.3, 0.36, 0.6, 1), 0.35)
    files[PREFAB + "Materials/PlatformTop.mat.json"] = lit_material((0.62, 0.7, 0.92, 1), 0.5)
    files[PREFAB + "Materials/PlatformRim.mat.json"] = lit_material((0.98, 0.78, 0.3, 1), 0.6)
    files[PREFAB + "AvatarPlatformItem.json"] = avatar_platform_item()
    files[PREFAB + "SuperFireItem.json"] = super_fire_item()
    files[PREFAB + "SceneItem.json"] = scene_item()
    return files


def install(canvas):
    """The battle canvas with the shops right after its HUD, below the popups (message box, loading mask)
    that may show over a shop. The menu's shop buttons open them (menu.py's SHOP_PANELS)."""
    children = canvas["children"]
    names = [child["name"] for child in children]
    at = names.index("HudPanel") + 1 if "HudPanel" in names else len(children)
    canvas["children"] = children[:at] + panels() + children[at:]
    return canvas
