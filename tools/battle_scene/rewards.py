"""The reward screens of the battle scene's canvas "ButtonCanvas": the spin wheel panel, the new-cannon
offer, the two trial panels, the collection reward popup, the collections screen, the rate-us panel and
the flying diamonds, each hidden until the game opens it; the display wheel that the win panel holds
(simple_wheel()); the sector table "FortuneWheelSetup", the templates under "UIPrefab/" and the pictures
under "UIAssets/". Every text is written by the game in the configured language; the scene holds only
numbers."""

from cannon_content.nodes import node

from . import hud, reward_art, style
from .pictures import paint_all

ART = "UIAssets/Rewards/"
ROOT = "ButtonCanvas/"
WHEEL_SIZE = 560
MEDIUM_HEADER = 110  # the title band of "CardMedium"
MEDIUM_TITLE_Y = 300 - MEDIUM_HEADER / 2  # a title centred in it
SLICE_RADIUS = WHEEL_SIZE / 2 - 30
ICON = {"Diamond": ART + "Diamond", "SuperFire": ART + "SuperFire", "Cannon": ART + "Cannon"}

# The eight slices, slice i at 22.5 + 45 i degrees: what each pays. Quantities are diamonds (Diamond),
# the multiplier of the base amount (DiamondRatio) and sub-levels of a cannon trial (Cannon).
SECTORS = [
    ("Diamond", 50, ""), ("DiamondRatio", 2, ""), ("SuperFire", 1, "SF_02"), ("Diamond", 100, ""),
    ("DiamondRatio", 3, ""), ("Cannon", 3, "Cannon_22"), ("Diamond", 200, ""), ("DiamondRatio", 5, ""),
]
# Elapsed fraction of the spin -> fraction of the turn: fast at once, a long slow-down at the end.
SPIN_CURVE = [[0, 0, 0, 2.6], [0.55, 0.86, 0.75, 0.75], [1, 1, 0, 0]]


def sector_table():
    rows = [{"rewardSprite": ICON["Diamond" if kind.startswith("Diamond") else kind], "rewardQuantity": quantity,
             "rewardType": kind, "rewardId": reward_id} for kind, quantity, reward_id in SECTORS]
    return {"rewarItem": rows, "speed": 1, "spinDurationMin": 4, "spinDurationMax": 6}


def image(sprite=None, color=(1, 1, 1, 1), raycast=False, preserve=False):
    value = {"type": "Image", "color": list(color), "raycastTarget": raycast}
    if sprite:
        value["sprite"] = sprite
    if preserve:
        value["preserveAspect"] = True
    return value


def centred(x=0.5, y=0.5, position=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return hud.rect((x, y), (x, y), pivot, position, size)


def label(name, value, size, position=(0, 0), box=(560, 70), color=style.TEXT, anchor=(0.5, 0.5), wrap=False):
    text = hud.text(value, size, color)
    if wrap:
        text["horizontalOverflow"] = "Wrap"
        text["verticalOverflow"] = "Overflow"
    else:
        text["horizontalOverflow"] = "Overflow"
    return hud.ui(name, centred(*anchor, position=position, size=box), text, hud.shadow(2))


def control(name, sprite, size, position, method, target, children=(), anchor=(0.5, 0.5), argument=None):
    call = {"target": target, "method": method}
    if argument is not None:
        call["argument"] = argument
    return hud.ui(name, centred(*anchor, position=position, size=size), image(sprite, raycast=True),
                  {"type": "Button", "onClick": [call]}, children=list(children))


def scrim():
    # Takes the presses meant for what lies behind the popup.
    return hud.ui("Scrim", hud.rect(), image(color=style.SCRIM, raycast=True))


def card(name, sprite, size, position=(0, 0), children=()):
    return hud.ui(name, centred(position=position, size=size), image(sprite), children=list(children))


# The spin wheel ----------------------------------------------------------------------------------------

def chunk_slice(index, path):
    here = f"{path}/Slice{index}"
    parts = [
        hud.ui("Lamp", centred(size=(195, SLICE_RADIUS), pivot=(0.5, 0)), image(ART + "Lamp")),
        hud.ui("Icon", centred(position=(0, SLICE_RADIUS - 62), size=(78, 78)), image(ICON["Diamond"], preserve=True)),
        label("Value", "", 36, (0, SLICE_RADIUS - 128), (150, 44), style.TEXT),
        label("Ratio", "", 30, (0, SLICE_RADIUS - 164), (120, 36), style.TEXT_GOLD),
        hud.ui("Trial", centred(position=(0, SLICE_RADIUS - 130), size=(48, 48)), image(ART + "TrialBadge")),
    ]
    return hud.ui(f"Slice{index}", centred(), {
        "type": "ChunkSlice", "iconSpRend": here + "/Icon", "spRend": here + "/Lamp", "valueText": here + "/Value",
        "diamondRatioText": here + "/Ratio", "ImgTrial": here + "/Trial"}, children=parts)


def wheel_face(path, with_hub):
    chunks = path + "/Chunks"
    children = [hud.ui("Chunks", hud.rect(), children=[chunk_slice(i, chunks) for i in range(8)])]
    if with_hub:
        children += [
            hud.ui("Arrow", centred(), children=[
                # The arrow's angle a is slice a / 45's place less half a slice: the needle makes it up.
                dict(hud.ui("Needle", centred(position=(0, 0), size=(60, 170), pivot=(0.5, 0.12)),
                            image(ART + "Needle")), transform={"rotation": [0, 0, 22.5]})]),
            control("BtnSpin", ART + "Hub", (150, 150), (0, 0), "SpinWheel.OnClickStartSpin", ROOT + "SpinWheelPanel"),
            hud.ui("DiamondEffectPoint", centred()),
        ]
    return children


def spin_wheel_panel():
    path = ROOT + "SpinWheelPanel"
    wheel = path + "/Wheel"
    fields = {
        "type": "SpinWheel", "chunksParent": wheel + "/Chunks", "Arrow": wheel + "/Arrow",
        "animationCurve": SPIN_CURVE, "DiamondEffectPoint": wheel + "/DiamondEffectPoint",
        "MessagePanel": path + "/MessagePanel", "MessageImgSkill": path + "/MessagePanel/Skill",
        "MessageImgDiamond": path + "/MessagePanel/Diamond", "MessageImgCannon": path + "/MessagePanel/Cannon",
        "MessageTextContent": path + "/MessagePanel/Content", "TextNext": path + "/BtnBack/TextNext",
        "BtnBack": path + "/BtnBack", "TextSuperFireReady": path + "/SuperFireReady",
        "TextTrialCannon": path + "/TrialCannon", "EffectReward": path + "/EffectReward",
    }
    message = hud.ui("MessagePanel", centred(size=(420, 300)), image(ART + "CardSmall"), children=[
        hud.ui("Skill", centred(size=(96, 96)), image(ICON["SuperFire"])),
        hud.ui("Diamond", centred(size=(96, 96)), image(ICON["Diamond"])),
        hud.ui("Cannon", centred(size=(96, 96)), image(ICON["Cannon"])),
        label("Content", "", style.BODY_SIZE, (0, -100), (380, 60))], active=False)
    children = [
        scrim(),
        hud.ui("EffectReward", centred(y=0.56, size=(760, 760)), image(ART + "Rays"), active=False),
        hud.ui("Wheel", centred(y=0.56, size=(WHEEL_SIZE, WHEEL_SIZE)), image(ART + "WheelFace"),
               children=wheel_face(wheel, True)),
        hud.ui("SuperFireReady", centred(y=0.85, size=(150, 150)), image(ICON["SuperFire"], preserve=True), active=False),
        hud.ui("TrialCannon", centred(y=0.85, size=(150, 150)), image(ICON["Cannon"], preserve=True), active=False),
        control("BtnBack", ART + "BtnBlue", (320, 112), (0, 0), "SpinWheel.OnClickBack", path, anchor=(0.5, 0.2),
                children=[label("TextNext", "", style.BUTTON_SIZE, (0, 4), (300, 80))]),
        message,
    ]
    return hud.ui("SpinWheelPanel", hud.rect(), fields, children=children, active=False)


def simple_wheel(path):
    """The win panel's display wheel, for the win panel to place (path: the object path this node gets)."""
    return hud.ui("SpinWheelSimple", centred(size=(WHEEL_SIZE, WHEEL_SIZE)), image(ART + "WheelFace"),
                  {"type": "SpinWheelSimple", "chunksParent": path + "/Chunks"}, children=wheel_face(path, False))


# Offer and trials --------------------------------------------------------------------------------------

def cannon_card(prefix, icon_path):
    """The parts of a card that shows one cannon: title, icon, feature line and description."""
    return [
        label("TextTitle", "", style.TITLE_SIZE - 12, (0, 350), (580, 80), style.TEXT_GOLD),
        hud.ui("Glow", centred(position=(0, 170), size=(320, 320)), image(ART + "Rays")),
        hud.ui("ImgIcon", centred(position=(0, 170), size=(220, 220)), image(ICON["Cannon"], preserve=True)),
        label("TextSpecialEffectTitle", "", style.BODY_SIZE, (0, 20), (560, 56), style.TEXT_GOLD),
        label("TextSpecialEffectDesc", "", style.SMALL_SIZE, (0, -80), (540, 130), wrap=True),
    ]


def new_cannon_panel():
    path = ROOT + "PanelNewCannon"
    window = path + "/NewAvatar"
    body = window + "/Card"
    buttons = [
        control("BtnDiamond", "UIAssets/btn_7", (330, 116), (0, -235), "PanelNewCannon.OnClickDiamond", path,
                children=[label("TextDiamond", "", style.BUTTON_SIZE, (34, 4), (200, 80))]),
        control("BtnVideo", ART + "BtnVideo", (330, 116), (0, -235), "PanelNewCannon.OnClickVideo", path,
                children=[hud.ui("Diamond", centred(position=(-20, 2), size=(44, 44)), image(ICON["Diamond"])),
                          label("TextDiamondVideo", "", style.BUTTON_SIZE, (60, 4), (180, 80))]),
        control("BtnCancel", ART + "BtnBlueSmall", (240, 84), (0, -345), "PanelNewCannon.OnClickClose", path,
                children=[label("TextBtnCancel", "", style.SMALL_SIZE + 4, (0, 2), (220, 60))]),
    ]
    fields = {
        "type": "PanelNewCannon", "NewAvatar": window, "ImgIcon": body + "/ImgIcon",
        "BtnDiamond": body + "/BtnDiamond", "BtnVideo": body + "/BtnVideo",
        "TextDiamond": body + "/BtnDiamond/TextDiamond", "TextDiamondVideo": body + "/BtnVideo/TextDiamondVideo",
        "TextTitle": body + "/TextTitle", "TextSpecialEffectTitle": body + "/TextSpecialEffectTitle",
        "TextSpecialEffectDesc": body + "/TextSpecialEffectDesc", "ImgBtnUnlock": body + "/BtnDiamond",
        "TextBtnCancel": body + "/BtnCancel/TextBtnCancel",
    }
    window_node = hud.ui("NewAvatar", hud.rect(), children=[
        scrim(), card("Card", ART + "CardTall", (620, 820), children=cannon_card(body, None) + buttons)], active=False)
    return hud.ui("PanelNewCannon", hud.rect(), fields, children=[window_node])


def super_trial_panel():
    path = ROOT + "PanelTrialSuperCannon"
    body = path + "/Card"
    buttons = [
        control("BtnTrial", ART + "BtnVideo", (330, 116), (0, -235), "PanelTrialSuperCannon.OnClickTrial", path,
                children=[label("TextTrialNow", "", style.BUTTON_SIZE - 4, (34, 4), (220, 80))]),
        control("BtnNoThanks", None, (300, 70), (0, -345), "PanelTrialSuperCannon.OnClickClose", path,
                children=[label("TextNoThanks", "", style.SMALL_SIZE, (0, 0), (280, 60), (0.85, 0.88, 1, 1))]),
    ]
    buttons[1]["components"][1]["color"] = [1, 1, 1, 0]
    fields = {
        "type": "PanelTrialSuperCannon", "TextTitle": body + "/TextTitle", "ImgIcon": body + "/ImgIcon",
        "TextSpecialEffectTitle": body + "/TextSpecialEffectTitle",
        "TextSpecialEffectDesc": body + "/TextSpecialEffectDesc",
        "TextTrialNow": body + "/BtnTrial/TextTrialNow", "TextNoThanks": body + "/BtnNoThanks/TextNoThanks",
    }
    return hud.ui("PanelTrialSuperCannon", hud.rect(), fields, children=[
        scrim(), card("Card", ART + "CardTall", (620, 820), children=cannon_card(body, None) + buttons)], active=False)


def trial_again_panel():
    path = ROOT + "TrialCannonPanel"
    body = path + "/Card"
    fields = {"type": "TrialUI", "TextTitle": body + "/TextTitle", "ImgTrial": body + "/ImgTrial",
              "TextDesc": body + "/TextDesc", "TextBtnGet": body + "/BtnGet/TextBtnGet"}
    children = [
        label("TextTitle", "", style.TITLE_SIZE, (0, MEDIUM_TITLE_Y), (520, 90), style.TEXT_GOLD),
        hud.ui("ImgTrial", centred(position=(0, 40), size=(420, 240)), image("UIAssets/tips_bg_8")),
        label("TextDesc", "", style.BODY_SIZE + 4, (0, -120), (520, 60)),
        control("BtnGet", ART + "BtnVideo", (300, 110), (0, -225), "TrialUI.OnClickBtnTrial", path,
                children=[label("TextBtnGet", "", style.BUTTON_SIZE, (30, 4), (200, 80))]),
        control("BtnClose", ART + "Close", (76, 76), (282, 282), "TrialUI.OnClickClose", path),
    ]
    return hud.ui("TrialCannonPanel", hud.rect(), fields, children=[
        scrim(), card("Card", ART + "CardMedium", (600, 600), children=children)], active=False)


# Collection reward popup and collections ---------------------------------------------------------------

def reward_menu():
    path = ROOT + "RewardMenu"
    popup = path + "/CollectionRewardPanel"
    body = popup + "/Card"
    fields = {
        "type": "RewardMenu", "CollectionRewardPanel": popup, "ImgCannonIcon": body + "/ImgCannonIcon",
        "ImgDiamondIcon": body + "/ImgDiamondIcon", "TextDiamondCount": body + "/TextDiamondCount",
        "ButtonEquipCannon": body + "/ButtonEquipCannon", "ButtonSpinWheel": body + "/ButtonSpinWheel",
        "TextTitle": body + "/TextTitle", "ImgBtnSpinWheel": body + "/ButtonSpinWheel",
        "TextEquipNow": body + "/ButtonEquipCannon/TextEquipNow",
    }
    children = [
        # "COLLECTION REWARD" stays clear of the close button in the corner.
        label("TextTitle", "", style.TITLE_SIZE - 18, (0, MEDIUM_TITLE_Y), (460, 90), style.TEXT_GOLD),
        hud.ui("Glow", centred(position=(0, 45), size=(320, 320)), image(ART + "Rays")),
        hud.ui("ImgCannonIcon", centred(position=(0, 45), size=(210, 210)), image(ICON["Cannon"], preserve=True)),
        hud.ui("ImgDiamondIcon", centred(position=(0, 60), size=(170, 170)), image(ICON["Diamond"], preserve=True)),
        label("TextDiamondCount", "", style.TITLE_SIZE, (0, -60), (300, 80), style.TEXT_GOLD),
        control("ButtonEquipCannon", ART + "BtnGold", (330, 112), (0, -200), "RewardMenu.OnClickEquip", path,
                children=[label("TextEquipNow", "", style.BUTTON_SIZE - 6, (0, 4), (310, 80))]),
        control("ButtonSpinWheel", "UIAssets/btn_8", (300, 90), (0, -200), "RewardMenu.OnClickSpin", path),
        # Closing the popup brings the win panel back after an automatic reward.
        control("BtnClose", ART + "Close", (76, 76), (282, 282), "RewardMenu.OnClickCloseRewardPanel", path,
                argument=False),
    ]
    # The close control comes a moment after the prize, so the tap that claimed it does not close it.
    popup_node = hud.ui("CollectionRewardPanel", hud.rect(), {
        "type": "DelayActive", "Gos": [body + "/BtnClose"], "Delays": [0.8]}, children=[
        scrim(), card("Card", ART + "CardMedium", (600, 600), children=children)], active=False)
    return hud.ui("RewardMenu", hud.rect(), fields, children=[popup_node])


def collection_panel():
    path = ROOT + "CollectionPanel"
    content = path + "/List/Content"
    fields = {"type": "CollectionUI", "MainContent": content, "CollectionBoxPrefab": "UIPrefab/CollectionBox",
              "CollectionContinuePrefab": "UIPrefab/CollectionContinue"}
    list_node = hud.ui("List", hud.rect((0.5, 0), (0.5, 1), (0.5, 0.5), (0, -60), (680, -200)),
                       image(color=(1, 1, 1, 0.02), raycast=True), {"type": "Mask"},
                       {"type": "ScrollRect", "content": content, "horizontal": False, "movementType": "Elastic"},
                       children=[hud.ui("Content", hud.rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 2400)),
                                        {"type": "VerticalLayoutGroup", "spacing": 24,
                                         "padding": {"left": 10, "right": 10, "top": 10},
                                         "childAlignment": "UpperCenter", "childForceExpandHeight": False,
                                         "childForceExpandWidth": False})])
    # The menu's trophy, as on the button that opens the screen; the close control sits top left, clear of
    # the diamond counter.
    header = hud.ui("Header", hud.rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 120)), image(color=(0.3, 0.42, 0.78, 1)),
                    children=[hud.ui("Icon", centred(position=(0, -4), size=(96, 96)), image("UIAssets/Menu/btn_trophy"))])
    close = control("BtnClose", ART + "Close", (76, 76), (60, -60), "CollectionUI.OnClickClose", path,
                    anchor=(0, 1))
    return hud.ui("CollectionPanel", hud.rect(), fields, children=[
        hud.ui("Backdrop", hud.rect(), image(color=(0.1, 0.12, 0.24, 0.97), raycast=True)), list_node, header, close],
        active=False)


def collection_box_template():
    grid = {"type": "GridLayoutGroup", "cellSize": [132, 132], "spacing": [8, 8],
            "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0}, "childAlignment": "UpperCenter",
            "constraint": "FixedColumnCount", "constraintCount": 3}
    row = {"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": "MiddleCenter",
           "childForceExpandWidth": False, "childForceExpandHeight": False}
    return hud.ui("CollectionBox", centred(size=(640, 640)), image(ART + "CardBox"), {
        "type": "CollectionBox", "ItemContent": "Items", "RewardContent": "Rewards",
        "ItemPrefab": "UIPrefab/CollectionItem", "RewardPrefab": "UIPrefab/RewardButton"}, children=[
        hud.ui("Items", centred(y=1, position=(0, -40), size=(412, 412), pivot=(0.5, 1)), grid),
        hud.ui("Rewards", centred(y=0, position=(0, 30), size=(540, 150), pivot=(0.5, 0)), row)])


def collection_item_template():
    sprites = {"BGSpriteLeftTop": ART + "CellLeftTop", "BGSpriteRightTop": ART + "CellRightTop",
               "BGSpriteLeftBottom": ART + "CellLeftBottom", "BGSpriteRightBottom": ART + "CellRightBottom",
               "BGSpriteNormal": ART + "CellNormal"}
    return hud.ui("CollectionItem", centred(size=(132, 132)), dict(
        {"type": "CollectionItem", "ImgBG": "ImgBG", "ImgIcon": "ImgIcon", "ImgBlack": "ImgBlack",
         "ImgMask": "ImgMask", "ImgNew": "ImgNew"}, **sprites), children=[
        hud.ui("ImgBG", hud.rect(), image(ART + "CellNormal")),
        hud.ui("ImgIcon", centred(size=(96, 96)), image(ART + "Blocks", preserve=True)),
        hud.ui("ImgBlack", hud.rect(), image(ART + "CellNormal", color=(0, 0, 0, 0.62))),
        hud.ui("ImgMask", hud.rect(), image(ART + "CellNormal", color=(1, 1, 1, 0))),
        hud.ui("ImgNew", centred(1, 1, position=(-40, -16), size=(84, 42)), image("UIAssets/NEW_BG"), active=False)])


def reward_button_template():
    return hud.ui("RewardButton", centred(size=(180, 150)), {
        "type": "RewardButton", "ImgIcon": "ImgIcon", "ImgBG": "ImgBG", "ImgMask": "ImgMask", "ImgGet": "ImgGet",
        "TextCurrent": "ImgMask/TextCurrent", "TextTarget": "ImgMask/TextTarget", "TextCount": "TextCount",
        "BGLeft": ART + "RewardLeft", "BGNormal": ART + "RewardNormal", "BGRight": ART + "RewardRight"},
        image(color=(1, 1, 1, 0), raycast=True),
        {"type": "Button", "onClick": [{"target": ".", "method": "RewardButton.OnClick"}]},
        children=[
            hud.ui("ImgBG", hud.rect(), image(ART + "RewardNormal")),
            hud.ui("ImgIcon", centred(position=(0, 12), size=(84, 84)), image(ICON["Diamond"], preserve=True)),
            label("TextCount", "", style.SMALL_SIZE, (0, -54), (160, 36), style.TEXT_DARK),
            hud.ui("ImgMask", hud.rect(), image(ART + "RewardNormal", color=(0.05, 0.05, 0.12, 0.7)), children=[
                hud.ui("Lock", centred(position=(0, 30), size=(56, 56)), image(ART + "Padlock")),
                label("TextCurrent", "", style.SMALL_SIZE, (-24, -18), (60, 40), style.TEXT_GOLD),
                label("Slash", "/", style.SMALL_SIZE, (0, -18), (30, 40)),
                label("TextTarget", "", style.SMALL_SIZE, (24, -18), (60, 40))]),
            hud.ui("ImgGet", centred(1, 1, position=(-26, -26), size=(56, 56)), image("UIAssets/scene_unlock_masking"),
                   active=False)])


def collection_continue_template():
    return hud.ui("CollectionContinue", centred(size=(640, 180)), image(ART + "CardWide"), children=[
        label("Text", "", style.TITLE_SIZE - 12, (0, 0), (600, 90), style.TEXT_GOLD)])


# Rate-us and the flying diamonds -----------------------------------------------------------------------

def review_panel():
    path = ROOT + "CommentPanel"
    body = path + "/Card"
    fields = {"type": "ReviewPanel", "TextTitle": body + "/TextTitle", "TextDesc": body + "/TextDesc",
              "TextCommentYES": body + "/GroupOne/BtnYes/Text", "TextCommentNO": body + "/GroupOne/BtnNo/Text",
              "TextCommentGO": body + "/GroupTwo/BtnGo/Text", "GroupOne": body + "/GroupOne",
              "GroupTwo": body + "/GroupTwo", "ImgDiamond": body + "/GroupTwo/ImgDiamond",
              "TextDiamondCount": body + "/GroupTwo/TextDiamondCount"}
    one = hud.ui("GroupOne", hud.rect(), children=[
        hud.ui("Glow", centred(position=(0, 30), size=(460, 200)), image(ART + "Rays")),
        hud.ui("Stars", centred(position=(0, 30), size=(400, 84)), image(ART + "Stars")),
        # Wide enough for the five characters of the Chinese "yes" with a margin.
        control("BtnYes", ART + "BtnGreenSmall", (250, 100), (-136, -190), "ReviewPanel.OnClickToTwo", path,
                children=[label("Text", "", style.BUTTON_SIZE - 10, (0, 4), (220, 70))]),
        control("BtnNo", ART + "BtnBlueSmall", (250, 100), (136, -190), "ReviewPanel.OnClickNo", path,
                children=[label("Text", "", style.BUTTON_SIZE - 10, (0, 4), (220, 70))])])
    two = hud.ui("GroupTwo", hud.rect(), children=[
        hud.ui("Glow", centred(position=(-70, 40), size=(240, 240)), image(ART + "Rays")),
        hud.ui("ImgDiamond", centred(position=(-70, 40), size=(130, 130)), image(ICON["Diamond"], preserve=True)),
        label("TextDiamondCount", "", style.TITLE_SIZE + 8, (90, 40), (200, 90), style.TEXT_GOLD),
        control("BtnGo", ART + "BtnGold", (330, 112), (0, -190), "ReviewPanel.OnClickToReview", path,
                children=[label("Text", "", style.BUTTON_SIZE - 6, (0, 4), (310, 80))])], active=False)
    children = [
        label("TextTitle", "", style.TITLE_SIZE - 14, (0, MEDIUM_TITLE_Y), (540, 80), style.TEXT_GOLD),
        label("TextDesc", "", style.BODY_SIZE, (0, 145), (540, 60)),
        one, two,
        control("BtnClose", ART + "Close", (76, 76), (282, 282), "ReviewPanel.OnClickClose", path),
    ]
    return hud.ui("CommentPanel", hud.rect(), fields, children=[
        scrim(), card("Card", ART + "CardMedium", (600, 600), children=children)], active=False)


def flying_diamonds():
    # Last on the canvas, so the diamonds fly over every panel.
    return hud.ui("EasyDiamondMove", hud.rect(), {
        "type": "EasyDiamondMove", "DiamondSpawnerPrefab": "UIPrefab/FlyingDiamond",
        "DiamondCounter": ROOT + "EasyDiamondMove/DiamondTarget"}, children=[
        hud.ui("DiamondTarget", centred(1, 1, position=(-120, -64)))])


def flying_diamond_template():
    return hud.ui("FlyingDiamond", centred(size=(46, 46)), image(ICON["Diamond"]), {"type": "DiamondSpawner"})


def controller_fields():
    """The main UI controller's references to the reward screens it opens."""
    return {"SpinWheelPanel": ROOT + "SpinWheelPanel", "PanelTrialSuperCannon": ROOT + "PanelTrialSuperCannon",
            "CommentPanel": ROOT + "CommentPanel", "CollectionPanel": ROOT + "CollectionPanel"}


def win_panel_wheel(path):
    """The display wheel over the win panel's card (path: where the node lands), half size."""
    wheel = simple_wheel(path)
    wheel["components"][0] = centred(position=(0, 470), size=(WHEEL_SIZE, WHEEL_SIZE))
    wheel["transform"] = {"scale": [0.5, 0.5, 1]}
    return wheel


def screens():
    """The reward screens, in drawing order, for the canvas's children above the win panel; the flying
    diamonds (flying_diamonds()) go last, over everything."""
    return [spin_wheel_panel(), new_cannon_panel(), super_trial_panel(), trial_again_panel(), collection_panel(),
            reward_menu(), review_panel()]


def pictures_files():
    # Painted in parallel: each is a function of nothing, called in a worker.
    paint = {
        ART + "WheelFace.png": lambda: reward_art.wheel_face(WHEEL_SIZE),
        ART + "Lamp.png": lambda: reward_art.lamp_wedge(int(SLICE_RADIUS)),
        ART + "Needle.png": lambda: reward_art.needle(),
        ART + "Hub.png": lambda: reward_art.hub(),
        ART + "Rays.png": lambda: reward_art.starburst(),
        ART + "Diamond.png": lambda: reward_art.diamond(),
        ART + "SuperFire.png": lambda: reward_art.fireball(),
        ART + "Cannon.png": lambda: reward_art.cannon(),
        ART + "Blocks.png": lambda: reward_art.blocks(),
        ART + "TrialBadge.png": lambda: reward_art.trial_badge(),
        ART + "Close.png": lambda: reward_art.close_icon(),
        ART + "Padlock.png": lambda: reward_art.padlock(),
        ART + "Stars.png": lambda: reward_art.stars(),
        ART + "BtnGold.png": lambda: style.button(style.GOLD, 330, 112),
        ART + "BtnBlue.png": lambda: style.button(style.BLUE, 320, 112),
        ART + "BtnBlueSmall.png": lambda: style.button(style.BLUE, 240, 100),
        ART + "BtnGreenSmall.png": lambda: style.button(style.GREEN, 240, 100),
        ART + "BtnVideo.png": lambda: reward_art.icon_button(style.GREEN, 330, 116, reward_art.play_icon, 56, 58),
        ART + "CardTall.png": lambda: style.card(620, 820, header=120),
        ART + "CardMedium.png": lambda: style.card(600, 600, header=MEDIUM_HEADER),
        ART + "CardSmall.png": lambda: style.card(420, 300),
        ART + "CardBox.png": lambda: style.card(640, 640),
        ART + "CardWide.png": lambda: style.card(640, 180),
        ART + "RewardLeft.png": lambda: reward_art.reward_cell("left"),
        ART + "RewardNormal.png": lambda: reward_art.reward_cell(None),
        ART + "RewardRight.png": lambda: reward_art.reward_cell("right"),
    }
    for name, corner in (("LeftTop", ("left", "top")), ("RightTop", ("right", "top")),
                         ("LeftBottom", ("left", "bottom")), ("RightBottom", ("right", "bottom")), ("Normal", None)):
        paint[f"{ART}Cell{name}.png"] = lambda corner=corner: reward_art.cell(corner)
    paint["buy"] = lambda: reward_art.icon_button(style.GREEN, 330, 116, reward_art.diamond, 60, 62)
    paint["spin"] = lambda: reward_art.spin_button(300, 90)
    for suffix, chinese in (("", False), ("_CN", True)):
        paint[f"UIAssets/NEW_BG{suffix}.png"] = lambda chinese=chinese: reward_art.new_badge(chinese)
    files = paint_all(paint)
    buy, spin = files.pop("buy"), files.pop("spin")
    # The pictures named by the bilingual texts, with their Chinese forms. The spin control's art is also
    # the win panel's; the trial picture is the HUD's and the tick the shops' (hud_art.py, shops.py).
    for suffix in ("", "_CN"):
        files[f"UIAssets/btn_7{suffix}.png"] = buy
        files[f"UIAssets/btn_8{suffix}.png"] = spin
    return files


def generate():
    files = pictures_files()
    files["FortuneWheelSetup.json"] = sector_table()
    files["UIPrefab/CollectionBox.json"] = collection_box_template()
    files["UIPrefab/CollectionItem.json"] = collection_item_template()
    files["UIPrefab/RewardButton.json"] = reward_button_template()
    files["UIPrefab/CollectionContinue.json"] = collection_continue_template()
    files["UIPrefab/FlyingDiamond.json"] = flying_diamond_template()
    return files
