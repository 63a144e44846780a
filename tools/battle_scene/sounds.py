"""The UI's sounds, laid over the finished canvas: every button clicks (its press first plays the one
click source on the canvas), and the win and lose panels each sound their jingle as they appear."""

from cannon_content.nodes import node

CLICK = "Sounds/click"
CLICK_SOURCE = "UIClick"
# Panel name -> the clip its own source plays when the panel is shown.
PANEL_JINGLES = {"WinPanel": "Sounds/win", "LosePanel": "Sounds/lose"}
CLICKING_EVENTS = ("onClick",)


def one_shot(clip, play_on_awake):
    return {"type": "AudioSource", "clip": clip, "playOnAwake": play_on_awake}


def _sound_buttons(tree, canvas_name):
    click = {"target": canvas_name + "/" + CLICK_SOURCE, "method": "AudioSource.Play"}
    for component in tree.get("components", []):
        if component.get("type") == "Button":
            component["onClick"] = [click, *component.get("onClick", [])]
    for child in tree.get("children", []):
        _sound_buttons(child, canvas_name)


def add_to(canvas):
    """The canvas node with a click on every button, a jingle on the end panels and the click source."""
    for child in canvas.get("children", []):
        _sound_buttons(child, canvas["name"])
        jingle = PANEL_JINGLES.get(child["name"])
        if jingle:
            child.setdefault("components", []).append(one_shot(jingle, True))
    canvas.setdefault("children", []).append(node(CLICK_SOURCE, components=[one_shot(CLICK, False)]))
    return canvas
