"""The main menu on the start screen and what opens over it: the START button and the level text, the
shop buttons with their red dots (a button whose panel is not in the scene yet is hidden by the
controller, so none is ever dead), the settings button and panel, the diamond counter with its reward
clips "DiamondUp" and "DiamondScale", the new-unlock badge, and the tutorial's guide layer with its
step template "UIPrefab/Guide/GuideStep1". hud.py places these on the canvas; the texts that differ by
language are written by the game from its bilingual texts."""

from cannon_content.nodes import clip, curve, node, scale_curves

from . import menu_pictures, style
from .hud import START_AT, START_SIZE, START_SPRITE, call, rect, shadow, text, ui

MENU_DIR = "UIAssets/Menu/"
SETTING_DIR = "UIAssets/Setting/"
GUIDE_DIR = "UIAssets/Guide/"
CLIP_DIR = MENU_DIR + "Clips/"
GUIDE_TEMPLATE = "UIPrefab/Guide/GuideStep1"
SPOTLIGHT = GUIDE_DIR + "Spotlight"

# The menu's shop buttons, left to right: GameUI field of the button, of its red dot, the method it
# calls and its glyph.
SHOP_BUTTONS = [
    ("BtnShop", "ImgShopRedDot", "GameUI.OnClickShopUI", "cannon"),
    ("BtnScene", "ImgSceneRedDot", "GameUI.OnClickSceneUI", "scenes"),
    ("BtnSuperFire", "ImgSuperFireRedDot", "GameUI.OnClickSuperUI", "fire"),
    ("BtnCollection", "ImgCollectionRedDot", "GameUI.OnClickCollection", "trophy"),
]
# The panels the shop buttons open, by GameUI field, once they are in the scene; a button whose panel is
# not listed stays hidden. Showing one is one line here, e.g. "shopPanel": "ButtonCanvas/ShopPanel".
SHOP_PANELS = {"shopPanel": "ButtonCanvas/ShopPanel", "scenePanel": "ButtonCanvas/ScenePanel",
               "superFirePanel": "ButtonCanvas/SuperFirePanel"}
BUTTON_SIZE = 128
RED_DOT = MENU_DIR + "red_dot"
DIAMOND = MENU_DIR + "diamond"
# Where the spotlight of the first step opens: the middle of the stage, where a shot lands.
GUIDE_TARGET_AT = (0.5, 0.56)
GUIDE_TARGET_SIZE = 300


def image(sprite, color=(1, 1, 1, 1), raycast=True, material=None):
    value = {"type": "Image", "sprite": sprite, "color": list(color), "raycastTarget": raycast}
    if material:
        value["material"] = material
    return value


def icon_button(name, glyph, method, colors=style.BLUE, at=(0.5, 0.5), size=BUTTON_SIZE, position=(0, 0),
                children=None, argument=None, active=True, target="ButtonCanvas"):
    click = call(method, target)
    if argument is not None:
        click[0]["argument"] = argument
    return ui(name, rect(at, at, position=position, size=(size, size)),
              image(f"{MENU_DIR}btn_{glyph}"), {"type": "Button", "onClick": click}, children=children,
              active=active)


def red_dot(name):
    # Hidden until the controller finds something new.
    return ui(name, rect((1, 1), (1, 1), position=(-14, -14), size=(40, 40)), image(RED_DOT, raycast=False),
              active=False)


def shop_row():
    spacing = 150
    first = -spacing * (len(SHOP_BUTTONS) - 1) / 2
    buttons = [icon_button(field, glyph, method, at=(0.5, 0.2), position=(first + i * spacing, 0),
                           children=[red_dot(dot)])
               for i, (field, dot, method, glyph) in enumerate(SHOP_BUTTONS)]
    return ui("ShopButtons", rect(), children=buttons)


def menu_panel():
    start = ui("BtnPlay",
               rect(START_AT, START_AT, size=START_SIZE),
               image(START_SPRITE),
               {"type": "Button", "onClick": call("GameUI.Play")},
               children=[ui("TextPlay", rect(position=(0, 6)), text("START", 58), shadow())])
    level = ui("levelNoText", rect((0.5, 0.56), (0.5, 0.56), size=(600, 90)), text("", 64, style.TEXT_GOLD),
               shadow(4))
    setting = icon_button("BtnSetting", "gear", "GameUI.OnClickSetting", colors=style.GREY, at=(0, 1),
                          position=(90, -90), size=110)
    return ui("MenuPanel", rect(), children=[level, start, shop_row(), setting])


def diamond_bar():
    """The diamond counter at the top right, over the menu and the battle, with the amount of a reward
    that lands on it."""
    additional = ui("TextDiamondAdditional", rect((0.5, 0), (0.5, 0), (0.5, 1), (0, -10), (260, 70)),
                    text("", 52, style.TEXT_GOLD), shadow(3))
    additional["transform"] = {"scale": [0, 0, 0]}
    animation = ui("DiamondAnimation", rect(),
                   {"type": "Animation", "playAutomatically": False,
                    "clips": [CLIP_DIR + "DiamondUp", CLIP_DIR + "DiamondScale"]},
                   children=[additional])
    return ui("DiamondBar", rect((1, 1), (1, 1), (1, 1), (-24, -28), (250, 72)),
              image(MENU_DIR + "counter", (0.05, 0.07, 0.16, 0.55), raycast=False),
              children=[ui("ImgDiamond", rect((0, 0.5), (0, 0.5), position=(34, 0), size=(64, 64)),
                           image(DIAMOND, raycast=False)),
                        ui("TextDiamond", rect(position=(30, 0), size=(-80, 0)), text("0", 44), shadow(3)),
                        animation])


def diamond_clips():
    # The additional amount rises into the counter, or pops in beside it, and is gone at the end.
    up = clip("DiamondUp", [curve("TextDiamondAdditional", "localPosition.y", [(0, -150), (0.45, -60), (0.8, -30)])] +
              scale_curves("TextDiamondAdditional", [(0, 0), (0.12, 1.25), (0.25, 1.0), (0.65, 1.0), (0.8, 0)]),
              length=0.8)
    scale = clip("DiamondScale", [curve("TextDiamondAdditional", "localPosition.y", [(0, -70), (0.8, -70)])] +
                 scale_curves("TextDiamondAdditional", [(0, 0), (0.15, 1.6), (0.3, 1.0), (0.65, 1.0), (0.8, 0)]),
                 length=0.8)
    return {CLIP_DIR + "DiamondUp.anim.json": up, CLIP_DIR + "DiamondScale.anim.json": scale}


def new_unlock():
    """The badge that announces what the new level unlocked, under the diamond counter."""
    icon = ui("ImgNewUnlockIcon", rect(size=(-70, -70)), image(MENU_DIR + "new_default", raycast=False))
    return ui("ImgNewUnlock", rect((1, 1), (1, 1), (1, 1), (-40, -120), (180, 180)),
              image(MENU_DIR + "badge", raycast=False), children=[icon], active=False)


def setting_row(name, glyph, method, mark, label, y):
    switch = icon_button("Btn" + name, glyph, method, colors=style.GREEN, at=(0.5, 0.5), position=(-170, y),
                         size=120, target=SETTING_PANEL, children=[ui(mark, rect(size=(10, 10)), image(SETTING_DIR + "off", raycast=False),
                                                active=False)])
    caption = ui(label, rect((0.5, 0.5), (0.5, 0.5), (0, 0.5), (-80, y), (360, 80)),
                 text("", style.BODY_SIZE + 8, alignment="MiddleLeft"), shadow(2))
    return [switch, caption]


def centered(position=(0, 0), size=(0, 0)):
    return rect((0.5, 0.5), (0.5, 0.5), position=position, size=size)


def text_button(name, method, size, caption_field, position, font=style.SMALL_SIZE + 4):
    return ui(name, centered(position, size), image(SETTING_DIR + name.lower()),
              {"type": "Button", "onClick": call(method, SETTING_PANEL)},
              children=[ui(caption_field, rect(position=(0, 3)), text("", font), shadow(2))])


SETTING_PANEL = "ButtonCanvas/SettingPanel"


def setting_panel():
    card = [ui("TextTitle", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -18), (500, 80)), text("", style.TITLE_SIZE - 8, style.TEXT_GOLD),
               shadow(3))]
    card += setting_row("Voice", "speaker", "SettingUI.OnClickBtnVoice", "ImgDisableVoice", "TextMusic", 130)
    card += setting_row("Shake", "vibrate", "SettingUI.OnClickBtnShake", "ImgDisableShake", "TextVibrate", -10)
    card += [
        text_button("BtnClearData", "SettingUI.OnClickClearAllData", (380, 96), "TextClearData", (0, -150),
                    style.BODY_SIZE),
        # "User Agreement" fits its pill with a margin at the small size.
        text_button("BtnUA", "SettingUI.OnClickUA", (250, 76), "TextUserAgreement", (-135, -260), style.SMALL_SIZE),
        text_button("BtnPP", "SettingUI.OnClickPP", (250, 76), "TextPrivacy", (135, -260), style.SMALL_SIZE),
        ui("BtnClose", rect((1, 1), (1, 1), position=(-16, -16), size=(92, 92)), image(MENU_DIR + "btn_cross"),
           {"type": "Button", "onClick": call("SettingUI.OnClickClose", SETTING_PANEL)}),
    ]
    at = SETTING_PANEL + "/Card/"
    fields = {"type": "SettingUI",
              "ImgDisableShake": at + "BtnShake/ImgDisableShake", "ImgDisableVoice": at + "BtnVoice/ImgDisableVoice",
              "TextTitle": at + "TextTitle", "TextVibrate": at + "TextVibrate", "TextMusic": at + "TextMusic",
              "TextClearData": at + "BtnClearData/TextClearData", "TextUserAgreement": at + "BtnUA/TextUserAgreement",
              "TextPrivacy": at + "BtnPP/TextPrivacy"}
    # The scrim takes the touches that miss the card, so nothing behind the panel reacts.
    return ui("SettingPanel", rect(), image(MENU_DIR + "white", tuple(style.SCRIM)), fields,
              children=[ui("Card", centered(size=(620, 660)), image(SETTING_DIR + "card"), children=card)],
              active=False)


def guide_panel():
    # Above everything, and takes no touches itself: only a step's overlay does.
    return ui("GuidePanel", rect(), {"type": "GuidePanel"})


def guide_step():
    """The first step: the screen darkened but for a spotlight on the middle of the stage, with a ring
    that pulses there; any touch on the overlay goes to the fire control."""
    root = "GuideStep1"
    target = ui("Target", rect(GUIDE_TARGET_AT, GUIDE_TARGET_AT, size=(GUIDE_TARGET_SIZE, GUIDE_TARGET_SIZE)),
                image(MENU_DIR + "white", (1, 1, 1, 0), raycast=False))
    pulse = ui("Ring", rect(GUIDE_TARGET_AT, GUIDE_TARGET_AT, size=(GUIDE_TARGET_SIZE, GUIDE_TARGET_SIZE)),
               image(GUIDE_DIR + "ring", raycast=False),
               {"type": "Animation", "clip": GUIDE_DIR + "RingPulse", "playAutomatically": True})
    mask = ui("Mask", rect(), image(MENU_DIR + "white", (0.0, 0.0, 0.04, 0.72), material=SPOTLIGHT),
              {"type": "Guide", "target": "Target"}, {"type": "PassEvent"})
    return ui(root, rect(), children=[mask, target, pulse], active=False)


def guide_assets():
    ring_clip = clip("RingPulse", scale_curves("", [(0, 1.0), (0.5, 0.86), (1.0, 1.0)]), length=1.0, wrap="Loop")
    return {
        GUIDE_TEMPLATE + ".json": guide_step(),
        SPOTLIGHT + ".mat.json": {"shader": "UI/Spotlight", "color": [1, 1, 1, 1], "transparent": True,
                                  "vectors": {"_Center": [0, 0, 0, 0]}, "floats": {"_Silder": 0}},
        GUIDE_DIR + "RingPulse.anim.json": ring_clip,
        GUIDE_DIR + "ring.png": menu_pictures.ring(),
    }


MULTIPLY_BUTTON = MENU_DIR + "btn_multiply"
MULTIPLY_RATES = (2, 5)


def multiply_buttons():
    """The win panel's offers to multiply the level reward by a rewarded video, side by side at the
    bottom of its card: "x2" and "x5" beside a diamond."""
    buttons = []
    for i, rate in enumerate(MULTIPLY_RATES):
        click = call("GameUI.OnClickMuchDiamond")
        click[0]["argument"] = rate
        buttons.append(ui(f"BtnMultiply{rate}", centered((-140 + 280 * i, -240), (250, 90)), image(MULTIPLY_BUTTON),
                          {"type": "Button", "onClick": click},
                          children=[ui("ImgDiamond", rect((0, 0.5), (0, 0.5), position=(50, 2), size=(54, 54)),
                                       image(DIAMOND, raycast=False)),
                                    ui("TextRate", rect(position=(24, 4)), text(f"x{rate}", style.BUTTON_SIZE), shadow(3))]))
    return buttons


def canvas_children():
    """The nodes this module adds to the canvas, in draw order after the HUD and the popups. The
    tutorial's panel is not among them: it goes right above the HUD (guide_panel)."""
    return [diamond_bar(), new_unlock(), setting_panel()]


def controller_fields():
    """GameUI's references to the nodes above."""
    fields = {field: f"ButtonCanvas/MenuPanel/ShopButtons/{field}" for field, _, _, _ in SHOP_BUTTONS}
    fields.update({dot: f"ButtonCanvas/MenuPanel/ShopButtons/{field}/{dot}" for field, dot, _, _ in SHOP_BUTTONS})
    fields.update(SHOP_PANELS)
    fields.update({
        "BtnSetting": "ButtonCanvas/MenuPanel/BtnSetting",
        "SettingPanel": "ButtonCanvas/SettingPanel",
        "TextDiamond": "ButtonCanvas/DiamondBar/TextDiamond",
        "TextDiamondAdditional": "ButtonCanvas/DiamondBar/DiamondAnimation/TextDiamondAdditional",
        "DiamondAnimation": "ButtonCanvas/DiamondBar/DiamondAnimation",
        "ImgNewUnlock": "ButtonCanvas/ImgNewUnlock",
        "ImgNewUnlockIcon": "ButtonCanvas/ImgNewUnlock/ImgNewUnlockIcon",
        "GuidePanel": "ButtonCanvas/GuidePanel",
        "levelNoText": "ButtonCanvas/MenuPanel/levelNoText",
        "TextPlay": "ButtonCanvas/MenuPanel/BtnPlay/TextPlay",
    })
    return fields


def generate():
    files = {f"{MENU_DIR}btn_{glyph}.png": menu_pictures.round_button(style.BLUE, glyph)
             for _, _, _, glyph in SHOP_BUTTONS}
    files[MENU_DIR + "btn_gear.png"] = menu_pictures.round_button(style.GREY, "gear")
    files[MENU_DIR + "btn_cross.png"] = menu_pictures.round_button(style.RED, "cross", 96)
    files[MENU_DIR + "btn_speaker.png"] = menu_pictures.round_button(style.GREEN, "speaker")
    files[MENU_DIR + "btn_vibrate.png"] = menu_pictures.round_button(style.GREEN, "vibrate")
    files[MULTIPLY_BUTTON + ".png"] = style.button(style.GREEN, 250, 90)
    files[RED_DOT + ".png"] = menu_pictures.red_dot()
    files[DIAMOND + ".png"] = menu_pictures.diamond()
    files[MENU_DIR + "counter.png"] = style.card(250, 72, radius=36, rim=3)
    files[MENU_DIR + "white.png"] = menu_pictures.white()
    files[MENU_DIR + "badge.png"] = menu_pictures.badge()
    files[MENU_DIR + "new_default.png"] = menu_pictures.diamond(128)
    files[SETTING_DIR + "card.png"] = style.card(620, 660, header=110)
    files[SETTING_DIR + "off.png"] = menu_pictures.off_mark()
    files[SETTING_DIR + "btncleardata.png"] = style.button(style.RED, 380, 96)
    files[SETTING_DIR + "btnua.png"] = style.button(style.BLUE, 250, 76)
    files[SETTING_DIR + "btnpp.png"] = style.button(style.BLUE, 250, 76)
    files.update(diamond_clips())
    files.update(guide_assets())
    return files
