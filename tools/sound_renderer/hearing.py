"""What a speech recogniser makes of the narrator's lines, against what the script says.

A measurement of clarity, not a listening test: the recogniser knows general English, and a
line that it hears as written is very likely clear, while one that it mishears is worth redoing.
"""

import difflib
import re
import subprocess
import tempfile
import tomllib

import numpy as np
from scipy import signal
from scipy.io import wavfile

import dsp
import mastering

RECOGNISER_RATE = 16000
PAUSE = 0.3  # seconds of silence around the line, as a recogniser expects
VERSIONS = [(1, 1), (0.97, 1), (1.03, 1), (1, 0.5), (0.97, 0.5), (1.03, 0.5)]  # speed, gain


def words(text):
    return re.sub(r"[^a-z' ]", " ", text.lower()).split()


def heard(samples):
    """The words that the recogniser takes from samples at its own rate."""
    pause = np.zeros(round(PAUSE * RECOGNISER_RATE))
    samples = np.concatenate([pause, samples, pause])
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        wavfile.write(wav.name, RECOGNISER_RATE, np.round(np.clip(samples, -1, 1) * 32767).astype(np.int16))
        result = subprocess.run(
            ["pocketsphinx_continuous", "-infile", wav.name, "-logfn", "/dev/null"],
            capture_output=True,
            text=True,
            check=True,
        )
    return words(result.stdout)


def versions(path):
    """The line as it is, and slightly faster, slower, quieter: a clear line survives all of them."""
    samples = mastering.decode(path)
    samples = samples.reshape(len(samples), -1).mean(axis=1)
    for speed, gain in VERSIONS:
        rate = RECOGNISER_RATE / speed
        yield gain * signal.resample_poly(samples, round(rate), dsp.RATE)


def share_heard(said, got):
    """The share of the script's words that the recogniser heard, in order."""
    matcher = difflib.SequenceMatcher(None, said, got)
    return sum(block.size for block in matcher.get_matching_blocks()) / len(said)


def lines(root):
    """The path of each line's MP3, and the words that it should say."""
    script = tomllib.loads((root / "voice" / "script.toml").read_text())
    for mood in script.values():
        for name, fields in mood.items():
            yield root / "voice" / f"{name}.mp3", words(fields["say"])


def hear(item):
    """A line for the report, and whether the line as it is was heard exactly as written."""
    path, said = item
    got, *others = [heard(version) for version in versions(path)]
    exact = sum(other == said for other in [got, *others])
    words_heard = share_heard(said, got)
    return f"{exact}/{len(VERSIONS)} {100 * words_heard:4.0f}%  {' '.join(got):48}  {path.name}", got == said
