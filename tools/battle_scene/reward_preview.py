"""Test tooling: the scene "RewardPanels.scene.json", the battle scene's canvas with every reward screen
over a plain sky, plus a strip of numbered controls along the bottom that open each screen as the game
does (1 spin wheel, 2 win-panel wheel, 3 new cannon, 4 super-cannon trial, 5 trial again, 6 diamond
reward, 7 cannon reward, 8 collections, 9 rate-us, 10 flying diamonds). Used to play and photograph
them: qx --scene RewardPanels --pointer-script ..."""

from cannon_content.nodes import node

from . import hud, rewards, shops

ACTIONS = ["ShowSpinWheel", "ShowSimpleWheel", "ShowNewCannon", "ShowSuperTrial", "ShowTrialAgain",
           "ShowDiamondReward", "ShowCannonReward", "ShowCollections", "ShowRateUs", "SpawnDiamonds"]
STEP = 72  # canvas units between the strip's controls, from x = 36


def strip():
    # Pivoted on their middles: a pointer script presses an object where it stands.
    controls = []
    for i, method in enumerate(ACTIONS):
        controls.append(hud.ui(f"Open{i + 1}", hud.rect((0, 0), (0, 0), (0.5, 0.5), (36 + STEP * i, 34), (64, 56)),
                               rewards.image(rewards.ART + "BtnBlueSmall", raycast=True),
                               {"type": "Button", "onClick": [{"target": "PreviewCanvas", "method":
                                                               "RewardPanelsPreview." + method}]},
                               children=[rewards.label("Text", str(i + 1), 30, (0, 2), (60, 50))]))
    return controls


def scene_file():
    canvas = node("PreviewCanvas", layer="UI", components=[
        {"type": "CanvasScaler", "referenceResolution": list(hud.REFERENCE), "matchWidthOrHeight": 0},
        {"type": "UIScaler"},
        {"type": "Canvas", "sortingOrder": 20},
        {"type": "RewardPanelsPreview"},
    ], children=strip())
    camera = node("Main Camera", (0, 3, 2.5), (8, 0, 0), tag="MainCamera", components=[
        {"type": "Camera", "fieldOfView": 32.5, "backgroundColor": [0.36, 0.62, 0.92, 1]}])
    # The canvas as the battle has it, shops included: its controller names them.
    return {"objects": [camera, shops.install(hud.canvas()), shops.model_camera(), canvas]}


def generate():
    return {"RewardPanels.scene.json": scene_file()}
