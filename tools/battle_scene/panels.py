"""The panels of the battle canvas that end a sub-level or a level: the grade shown after a clear, the
lose countdown, the game-over panel (continue by video or retry), the level-complete panel (score,
reward, continue), the back confirmation, the message box, the loading mask, and the treasure shown while
a level's reward is counted. Their texts are written by the game in the chosen language; the pictures
carry no words, so the "_CN" pictures are the same pictures under the Chinese names."""

import math

from cannon_content.nodes import lit_material, mesh_part, node

from . import hud, pictures, rewards, style

DIR = "UIAssets/Panels/"
CARD = DIR + "card"              # the level-complete panel
LOST_CARD = DIR + "card_lost"    # the game-over panel
SMALL_CARD = DIR + "card_small"  # the back confirmation and the message box
TIMER = DIR + "timer"
VIDEO_ICON = DIR + "video"
BUTTONS = {
    "gold": (DIR + "btn_gold", style.GOLD, (360, 110)),
    "green": (DIR + "btn_green", style.GREEN, (360, 110)),
    "blue": (DIR + "btn_blue", style.BLUE, (220, 96)),
    "red": (DIR + "btn_red", style.RED, (220, 96)),
}
SPIN_BUTTON = "UIAssets/btn_8"
TREASURE = "TreasurePrefab/Treasure"

CARD_SIZE = (600, 620)
LOST_CARD_SIZE = (600, 470)
SMALL_CARD_SIZE = (560, 400)
HEADER = 110

# Grade ribbons, by ShotGrade: Strike, Spare, Good, Safe, Lucky.
GRADE_COLORS = [style.GOLD, style.GREEN, style.BLUE, ((0.5, 0.95, 0.95), (0.1, 0.66, 0.72), (0.04, 0.36, 0.42)),
                ((0.95, 0.6, 1.0), (0.66, 0.22, 0.86), (0.36, 0.08, 0.5))]
GRADE_STARS = [3, 2, 1, 1, 2]
GRADE_SIZE = (420, 170)
GRADE_Y = 170  # its stars clear of the score and best score above it, at every window shape


def image(sprite=None, color=(1, 1, 1, 1), raycast=True):
    value = {"type": "Image", "color": list(color)}
    if sprite:
        value["sprite"] = sprite
    if not raycast:
        value["raycastTarget"] = False
    return value


def caption(name, value, size=style.BUTTON_SIZE, color=style.TEXT, position=(0, 4), width=None):
    extent = (0, 0) if width is None else (width, 0)
    return hud.ui(name, hud.rect(position=position, size=extent), hud.text(value, size, color), hud.shadow())


def button(name, color, method, label_name, label, at, icon=False):
    sprite, _, size = BUTTONS[color]
    children = []
    if icon:
        children.append(hud.ui("ImgVideo", hud.rect((0, 0.5), (0, 0.5), position=(52, 4), size=(56, 56)),
                           image(VIDEO_ICON, raycast=False)))
    children.append(caption(label_name, label, position=(22 if icon else 0, 4)))
    return hud.ui(name, hud.rect((0.5, 0.5), (0.5, 0.5), position=at, size=size), image(sprite),
              {"type": "Button", "onClick": method}, children=children)


def scrim(name="Scrim"):
    return hud.ui(name, hud.rect(), image(color=style.SCRIM))


def card(name, sprite, size, children, at=(0, 0)):
    return hud.ui(name, hud.rect((0.5, 0.5), (0.5, 0.5), position=at, size=size), image(sprite), children=children)


def title(name, value, size=style.TITLE_SIZE, at=None, card_height=CARD_SIZE[1]):
    y = card_height / 2 - HEADER / 2 if at is None else at
    return hud.ui(name, hud.rect((0.5, 0.5), (0.5, 0.5), position=(0, y), size=(560, HEADER)),
              hud.text(value, size, style.TEXT_GOLD), hud.shadow(4))


def body(name, value, y, size=style.BODY_SIZE, color=style.TEXT, width=500, height=80):
    return hud.ui(name, hud.rect((0.5, 0.5), (0.5, 0.5), position=(0, y), size=(width, height)),
              hud.text(value, size, color), hud.shadow(2))


def grade_group():
    # The audio source plays the grade's sound each time the group is shown.
    return hud.ui("GradeParent", hud.rect((0.5, 0.5), (0.5, 0.5), position=(0, GRADE_Y), size=GRADE_SIZE),
              {"type": "AudioSource", "playOnAwake": True},
              # Anchored on the middle: the game sizes it to its picture, keeping its anchors' point.
              children=[hud.ui("ImgGrade", hud.rect((0.5, 0.5), (0.5, 0.5), size=GRADE_SIZE),
                               image("UIAssets/grade_0", raycast=False)),
                        hud.ui("TextGrade", hud.rect(position=(0, -24)), hud.text("", 56), hud.shadow(4))],
              active=False)


def timer_panel():
    return hud.ui("TimerPanel", hud.rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -170), (150, 150)), image(TIMER, raycast=False),
              children=[hud.ui("loseTimerText", hud.rect(position=(0, 4)), hud.text("5", 76), hud.shadow(4), active=False)],
              active=False)


def lose_panel():
    content = card("Card", LOST_CARD, LOST_CARD_SIZE, [
        title("TextGameOver", "GAME OVER!", card_height=LOST_CARD_SIZE[1]),
        body("scoreLoseText", "", 70, style.BODY_SIZE + 4, style.TEXT),
        body("levelNoLoseText", "", 5, style.BODY_SIZE, style.TEXT_GOLD),
        button("BtnContinue", "green", hud.call("LostPanel.OnClickContinue", "ButtonCanvas/LosePanel"),
               "TextContinue", "CONTINUE", (0, -120), icon=True),
        button("BtnRetry", "gold", hud.call("LostPanel.OnClickRetry", "ButtonCanvas/LosePanel"),
               "TextRetry", "RETRY!", (0, -120)),
    ])
    component = {"type": "LostPanel", "TextGameOver": "ButtonCanvas/LosePanel/Card/TextGameOver",
                 "TextRetry": "ButtonCanvas/LosePanel/Card/BtnRetry/TextRetry",
                 "TextContinue": "ButtonCanvas/LosePanel/Card/BtnContinue/TextContinue"}
    return hud.ui("LosePanel", hud.rect(), component, children=[scrim(), content], active=False)


def win_panel():
    from . import menu  # the multiply offers are the menus'
    base = "ButtonCanvas/WinPanel/Card/"
    content = card("Card", CARD, CARD_SIZE, [
        title("TextTitle", "CONGRATS!!!"),
        body("TextComplete", "COMPLETED", 170, style.BODY_SIZE + 8, style.TEXT),
        body("TextScore", "SCORE: 0", 80, style.BODY_SIZE + 4),
        body("TextDiamond", "REWARD: 100", 10, style.BODY_SIZE + 4, style.TEXT_GOLD),
        button("BtnContinue", "gold", hud.call("GameUI.NextLevel"), "TextBtnContinue", "CONTINUE", (0, -100)),
        body("TextBtnContinueOR", "OR", -175, style.SMALL_SIZE, style.TEXT, height=50),
        hud.ui("BtnSpinWheel", hud.rect((0.5, 0.5), (0.5, 0.5), position=(0, -240), size=(300, 90)),
           image(SPIN_BUTTON), {"type": "Button", "onClick": hud.call("GameUI.OnClickSpin")}, active=False),
        *menu.multiply_buttons(),
    ])
    component = {"type": "WinPanel", "TextTitle": base + "TextTitle", "TextComplete": base + "TextComplete",
                 "ImgBtnSpinWheel": base + "BtnSpinWheel", "TextBtnContinue": base + "BtnContinue/TextBtnContinue",
                 "TextBtnContinueOR": base + "TextBtnContinueOR", "TextScore": base + "TextScore",
                 "TextDiamond": base + "TextDiamond", "SimpleSpin": "ButtonCanvas/WinPanel/SpinWheelSimple"}
    wheel = rewards.win_panel_wheel("ButtonCanvas/WinPanel/SpinWheelSimple")
    return hud.ui("WinPanel", hud.rect(), component, children=[scrim(), content, wheel], active=False)


def back_panel():
    base = "ButtonCanvas/BackPanel/Card/"
    h = SMALL_CARD_SIZE[1]
    content = card("Card", SMALL_CARD, SMALL_CARD_SIZE, [
        title("TextTitle", "BACK TO MAIN?", style.TITLE_SIZE - 12, card_height=h),
        body("TextDesc", "", 20, style.BODY_SIZE - 4, style.TEXT, width=480, height=120),
        button("BtnStay", "blue", hud.call("BackPanel.OnClickCancel", "ButtonCanvas/BackPanel"), "TextStay", "Stay",
               (-125, -125)),
        button("BtnQuit", "red", hud.call("BackPanel.OnClickQuit", "ButtonCanvas/BackPanel"), "TextQuit", "Quit",
               (125, -125)),
    ])
    component = {"type": "BackPanel", "TextTitle": base + "TextTitle", "TextDesc": base + "TextDesc",
                 "TextStay": base + "BtnStay/TextStay", "TextQuit": base + "BtnQuit/TextQuit"}
    return hud.ui("BackPanel", hud.rect(), component, children=[scrim(), content], active=False)


def message_box():
    base = "ButtonCanvas/MessageBox/MessageBoxPanel/"
    h = SMALL_CARD_SIZE[1]
    content = card("Card", SMALL_CARD, SMALL_CARD_SIZE, [
        title("TextTitle", "MESSAGE", style.TITLE_SIZE - 12, card_height=h),
        body("TextContent", "", 20, style.BODY_SIZE - 4, style.TEXT, width=480, height=150),
        button("BtnOK", "blue", hud.call("MessageBox.OnClickClose", "ButtonCanvas/MessageBox"), "TextBtnOK", "OK",
               (0, -125)),
    ])
    panel = hud.ui("MessageBoxPanel", hud.rect(), children=[scrim(), content], active=False)
    component = {"type": "MessageBox", "MessageBoxPanel": base[:-1], "TextTitle": base + "Card/TextTitle",
                 "TextContent": base + "Card/TextContent", "TextBtnOK": base + "Card/BtnOK/TextBtnOK"}
    # The listener lives on an object that is always active, so a message reaches a hidden popup.
    return hud.ui("MessageBox", hud.rect(), component, children=[panel])


def loading_mask():
    return hud.ui("LoadingMask", hud.rect(), image(color=(0.02, 0.03, 0.08, 0.5)),
              children=[hud.ui("TextLoading", hud.rect((0.5, 0.5), (0.5, 0.5), size=(300, 80)), hud.text("...", 72), hud.shadow())],
              active=False)


def nodes(over_win_panel=()):
    """The panels in drawing order, above the HUD, with the screens shown over the win panel next; the
    message box and the loading mask stay on top."""
    return [grade_group(), timer_panel(), lose_panel(), win_panel(), back_panel(), *over_win_panel, message_box(),
            loading_mask()]


def controller_fields():
    """The main UI controller's references to these panels."""
    root = "ButtonCanvas/"
    return {
        "TreasurePrefab": TREASURE,
        "GradeParent": root + "GradeParent", "ImgGrade": root + "GradeParent/ImgGrade",
        "TextGrade": root + "GradeParent/TextGrade",
        "ASGrade": root + "GradeParent", "timerPanel": root + "TimerPanel",
        "loseTimerText": root + "TimerPanel/loseTimerText", "losePanel": root + "LosePanel",
        "BtnContinue": root + "LosePanel/Card/BtnContinue", "BtnRetry": root + "LosePanel/Card/BtnRetry",
        "WinPanel": root + "WinPanel", "backPanel": root + "BackPanel", "LoadingMask": root + "LoadingMask",
        "loseTimer": 5, "countdownWait": 2, "gradeShowTime": 1, "winWait": 2,
    }


# Pictures ---------------------------------------------------------------------------------------------

def grade_ribbon(colors, stars, width=GRADE_SIZE[0], height=GRADE_SIZE[1]):
    """A banner with folded tails and a row of stars above the word the game writes on it."""
    top, bottom, rim = colors
    band_h = 92
    band_y = height - band_h / 2 - 12

    def star_distance(px, py, cx, cy, r):
        """Approximate signed distance to a five-pointed star, one tip up; negative inside."""
        angle = math.atan2(px - cx, cy - py) % (2 * math.pi / 5)
        tip = abs(angle / (2 * math.pi / 5) - 0.5) * 2  # 1 on a tip's ray, 0 between two tips
        edge = r * (0.45 + 0.55 * tip)
        return math.hypot(px - cx, py - cy) - edge

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        # Tails behind the band's ends, lower and darker, each with a V cut into its outer end.
        tail = 0.0
        for side in (-1, 1):
            cx = width / 2 + side * (width / 2 - 44)
            inside = pictures.coverage(pictures.rounded_box_distance(px - cx, py - (band_y + 14), 42, 34, 4))
            cut = pictures.coverage(side * (cx + side * 42 - px) - (34 - abs(py - (band_y + 14))) * 0.6)
            tail = max(tail, inside * (1 - cut))
        band = pictures.coverage(pictures.rounded_box_distance(px - width / 2, py - band_y, width / 2 - 56,
                                                               band_h / 2, 16))
        rgb = pictures.mix(rim, (0, 0, 0), 0.25)
        alpha = tail
        if band > 0:
            face = pictures.mix(top, bottom, (py - (band_y - band_h / 2)) / band_h)
            rgb = pictures.mix(rgb, face, band)
            alpha = max(alpha, band)
        star_alpha = 0.0
        for i in range(stars):
            cx = width / 2 + (i - (stars - 1) / 2) * 58
            d = star_distance(px, py, cx, 30, 26)
            star_alpha = max(star_alpha, pictures.coverage(d))
        if star_alpha > 0:
            rgb = pictures.mix(rgb, (1.0, 0.9, 0.35), star_alpha)
            alpha = max(alpha, star_alpha)
        return (*rgb, alpha)
    return pictures.png_bytes(width, height, pixel)


def timer_badge(size=150):
    c = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c)
        outer = pictures.coverage(d - (c - 3))
        inner = pictures.coverage(d - (c - 12))
        rgb = pictures.mix(style.PANEL_RIM, pictures.mix(style.RED[1], style.RED[2], y / size), inner)
        return (*rgb, outer)
    return pictures.png_bytes(size, size, pixel)


def video_icon(size=56):
    """A camera-like rounded box with a play triangle."""
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size / 2
        box = pictures.coverage(pictures.rounded_box_distance(px, py, size / 2 - 2, size / 2 - 8, 10))
        # A triangle pointing right.
        tri = pictures.coverage(max(-(px + 9), abs(py) * 1.3 + px * 0.75 - 9))
        rgb = pictures.mix((1, 1, 1), style.GREEN[2], tri)
        return (*rgb, box)
    return pictures.png_bytes(size, size, pixel)


def treasure():
    """A chest of gold on the stage, shown while the level's reward is counted."""
    wood = "Materials/TreasureWood"
    gold = "Materials/TreasureGold"
    return node("Treasure", (0, 1.6, 12), (0, 20, 0), (1.6, 1.6, 1.6), children=[
        mesh_part("Body", "Cube", wood, (0, 0, 0), (1.2, 0.7, 0.8)),
        mesh_part("Lid", "Cube", wood, (0, 0.5, -0.1), (1.22, 0.25, 0.82), rotation=(-25, 0, 0)),
        mesh_part("Band", "Cube", gold, (0, 0, 0.41), (0.2, 0.72, 0.04)),
        mesh_part("Coins", "Sphere", gold, (0, 0.42, 0.05), (0.9, 0.3, 0.6)),
    ])


def generate():
    # The pictures are painted in parallel: each is a function of nothing, called in a worker.
    paint = {
        CARD + ".png": lambda: style.card(*CARD_SIZE, header=HEADER),
        LOST_CARD + ".png": lambda: style.card(*LOST_CARD_SIZE, header=HEADER),
        SMALL_CARD + ".png": lambda: style.card(*SMALL_CARD_SIZE, header=HEADER),
        TIMER + ".png": timer_badge,
        VIDEO_ICON + ".png": video_icon,
    }
    for sprite, colors, size in BUTTONS.values():
        paint[sprite + ".png"] = lambda colors=colors, size=size: style.button(colors, *size)
    for index, (colors, stars) in enumerate(zip(GRADE_COLORS, GRADE_STARS)):
        paint[f"UIAssets/grade_{index}.png"] = lambda colors=colors, stars=stars: grade_ribbon(colors, stars)
    files = pictures.paint_all(paint)
    for index in range(len(GRADE_COLORS)):
        files[f"UIAssets/grade_{index}_CN.png"] = files[f"UIAssets/grade_{index}.png"]
    files[TREASURE + ".json"] = treasure()
    files["Materials/TreasureWood.mat.json"] = lit_material((0.55, 0.3, 0.12, 1), 0.2)
    files["Materials/TreasureGold.mat.json"] = lit_material((1.0, 0.78, 0.2, 1), 0.9)
    return files
