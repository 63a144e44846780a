"""The battle scene's canvas "ButtonCanvas", which holds the main UI controller GameUI: the main menu
(menu.py, with what opens over it) and the HUD panel with the fire control, a full-screen hold area (a
press anywhere fires toward the pointer), under the HUD's widgets of battle_hud.py."""

from cannon_content.nodes import node

from . import battle_hud, panels, pictures, rewards

SPRITE_DIR = "UIAssets/BattlePanel/"
START_SPRITE = SPRITE_DIR + "btn_start"
REFERENCE = (720, 1280)

# The START button's centre as a fraction of the screen, from the bottom-left corner.
START_AT = (0.5, 0.45)
START_SIZE = (360, 132)


def rect(anchor_min=(0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5), position=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}


def ui(name, *components, children=None, active=True):
    extra = {"layer": "UI"}
    if not active:
        extra["active"] = False
    return node(name, components=list(components), children=children, **extra)


def text(value, size, color=(1, 1, 1, 1), alignment="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": list(color), "alignment": alignment,
            "raycastTarget": False}


def shadow(distance=3):
    return {"type": "Shadow", "effectColor": [0.25, 0.1, 0.0, 0.6], "effectDistance": [distance, -distance]}


def call(method, target="ButtonCanvas"):
    return [{"target": target, "method": method}]


def hud_panel():
    # Below every other HUD widget, so a widget on top takes its own presses.
    fire = ui("PlayCtrlPanel",
              rect(),
              {"type": "Image", "color": [1, 1, 1, 0]},
              {"type": "HoldButton", "useColorTint": False,
               "onPointerDown": call("GameUI.OnFireTouchDown"), "onPointerUp": call("GameUI.OnFireTouchUp")})
    return ui("HudPanel", rect(), *battle_hud.panel_components(), children=[fire, *battle_hud.widgets()],
              active=False)


def canvas():
    from . import menu  # it builds on this module's helpers
    controller = {"type": "GameUI", "menuPanel": "ButtonCanvas/MenuPanel", "hudPanel": "ButtonCanvas/HudPanel"}
    controller.update(panels.controller_fields())
    controller.update(menu.controller_fields())
    controller.update(rewards.controller_fields())
    return node("ButtonCanvas", tag="ButtonCanvas", layer="UI", components=[
        {"type": "CanvasScaler", "referenceResolution": list(REFERENCE), "matchWidthOrHeight": 0},
        {"type": "UIScaler"},  # fits the width on tall screens and the height on wide ones
        {"type": "Canvas", "sortingOrder": 0},
        battle_hud.component(),
        controller,
    # The tutorial's spotlight dims the HUD but stays below every popup (Esc's back panel included).
    ], children=[menu.menu_panel(), hud_panel(), menu.guide_panel(), *panels.nodes(over_win_panel=rewards.screens()), *menu.canvas_children(),
                 rewards.flying_diamonds()])


def generate():
    files = {START_SPRITE + ".png": pictures.pill_button((1.0, 0.76, 0.24), (0.98, 0.46, 0.08), (0.72, 0.26, 0.04),
                                                          *START_SIZE)}
    files.update(battle_hud.generate())
    return files
