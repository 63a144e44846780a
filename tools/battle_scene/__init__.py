"""Builders of the battle scene's content: its pictures, background scenes, HUD and the scene file."""
