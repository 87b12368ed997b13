"""The list of sounds, filled by the recipes.py of each folder under sounds/."""

import inspect
import runpy
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

# Loudness in LUFS.
VOICE = -18
CHILD = -19
EFFECT = -22
MUSIC = -30


@dataclass(frozen=True)
class Sound:
    path: Path
    make: Callable
    loudness: float
    window: float | None  # seconds after which the game cuts the sound or moves on
    looped: bool


SOUNDS = {}


def sound(name, loudness=EFFECT, window=None, looped=False):
    """Marks a function as the recipe of NAME.mp3, which is written beside the calling file."""
    folder = Path(inspect.currentframe().f_back.f_code.co_filename).parent

    def register(make):
        if name in SOUNDS:
            raise ValueError(f"two recipes for {name}.mp3")
        SOUNDS[name] = Sound(folder / f"{name}.mp3", make, loudness, window, looped)
        return make

    return register


def load(root):
    for recipes in sorted(root.rglob("recipes.py")):
        runpy.run_path(str(recipes))
