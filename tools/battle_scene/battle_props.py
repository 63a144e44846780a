"""The battle scene's props: the one background-music player (BGMusic, kept across the scene's reloads)
and the sea's slow drift (ScrollUV on each background scene's water)."""

from cannon_content.nodes import node

MUSIC = "Sounds/bgm"
# Texture offset per second; the sea's ripples repeat 36 x 14 times across it, so this is a gentle swell.
WATER_DRIFT = (0.015, 0.04)


def music():
    return node("BGMusic", tag="BGMusic", components=[
        {"type": "AudioSource", "clip": MUSIC, "loop": True, "playOnAwake": True, "volume": 0.5},
        {"type": "BGMusic"},
    ])


def drifting(water):
    """The water mesh node with its ripples drifting toward the shore."""
    water["components"].append({"type": "ScrollUV", "scrollSpeed_X": WATER_DRIFT[0], "scrollSpeed_Y": WATER_DRIFT[1]})
    return water
