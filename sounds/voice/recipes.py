"""The narrator reads script.toml."""

import tomllib
from pathlib import Path

from catalogue import VOICE, sound
from dsp import mix, silence
from speech import UNHURRIED, narrate

MARGIN = 0.05  # seconds; the game's timers fire on whole frames


def line(name, mood, say, window=None, looped=False, pace=UNHURRIED):
    @sound(name, VOICE, window, looped)
    def read():
        voice = narrate(say, mood, window and window - MARGIN, pace)
        return mix(voice, silence(window)) if looped else voice


for mood, lines in tomllib.loads(Path(__file__).with_name("script.toml").read_text()).items():
    for name, fields in lines.items():
        line(name, mood, **fields)
