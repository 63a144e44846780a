#!/usr/bin/env python3
"""Writes the battle scene below assets/: Main.scene.json (camera, sun, level manager, kill zone, glass
pool, HUD canvas, cannon, background), the background scenes "Scenes/<id>" for every scene id of the
catalogue with their materials and textures, the blocks' materials and textures, the particle
materials and textures that the effect templates name, the HUD's sprites, and the main menu's, settings'
and tutorial's pictures, clips and the tutorial step template.

Deterministic: the same script writes the same bytes, so the committed files can be checked.

    tools/gen_battle_scene.py            # writes the files
    tools/gen_battle_scene.py --check    # exits 1 when a committed file differs from what it would write
"""

import sys

sys.dont_write_bytecode = True  # nothing but the assets is written
from battle_scene import backgrounds, hud, menu, panels, scene, shops  # noqa: E402
from gen_cannon_content import run  # noqa: E402

if __name__ == "__main__":
    sys.exit(run(__doc__, (scene, backgrounds, hud, panels, menu, shops)))
