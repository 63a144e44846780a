"""Content of the player's cannon: the 22 turret models, the shell and effect templates and the cannon
object itself. Each module returns {path below assets/: JSON value}; gen_cannon_content.py writes them."""
