"""The parts of the cannon catalogue (game/core/CannonCatalogue.cpp) that content depends on. The
content tests compare the generated files with the real catalogue, so a drift shows there."""

# Cannon id -> (BallCount, MuzzleCount).
FIRING = {f"Cannon_{n:02d}": (1, 1) for n in range(1, 23)}
FIRING.update({
    "Cannon_03": (2, 2),
    "Cannon_12": (2, 2),
    "Cannon_16": (2, 1),
    "Cannon_19": (3, 3),
    "Cannon_22": (4, 2),
})

# The cannon with a leave clip, and the appear clip of each cannon.
DISAPPEAR_CLIP = {"Cannon_22": "Cannon_disappear"}
BORN_CLIP = {cannon: ("Cannon_born_01" if cannon == "Cannon_22" else "Cannon_born_00") for cannon in FIRING}
FIRE_CLIP = "Cannon_Fire"
