"""Plays ABC notation on the soundfont's instruments."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

import dsp

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"

# General MIDI programs, counted from 0.
CELESTA = 8
GLOCKENSPIEL = 9
MUSIC_BOX = 10
VIBRAPHONE = 11
MARIMBA = 12
HARP = 46
KALIMBA = 108


def perform(abc):
    """A whole score, in stereo and without reverberation."""
    with tempfile.TemporaryDirectory() as scratch:
        score, midi, raw = (Path(scratch) / name for name in ("a.abc", "a.mid", "a.raw"))
        score.write_text(abc)
        log = subprocess.check_output(["abc2midi", score, "-o", midi], text=True)
        if "Error" in log or "Warning" in log:
            raise ValueError(f"bad score:\n{log}")
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-o", "synth.dynamic-sample-loading=1"]
            + ["-r", str(dsp.RATE), "-T", "raw", "-O", "float", "-F", raw, SOUNDFONT, midi],
            check=True,
            capture_output=True,
        )
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def phrase(program, notes, note_seconds):
    """A few notes in mono, starting at once, with a peak of 1. Four rests let them ring out."""
    header = f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / note_seconds)}\nK:C\n"
    abc = f"{header}%%MIDI program {program}\n%%MIDI beat 90 90 90 1\n{notes} z4\n"
    samples = dsp.trimmed(perform(abc).mean(axis=1))
    return samples / abs(samples).max()
