"""The narrator's and the children's voices.

Festival turns text into phonemes, hts_engine turns those into frames of tract shape and pitch,
and the melody is reshaped here before the vocoder speaks it.
"""

import functools
import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import ndimage

import dsp
import vocoder

VOICE = "cmu_us_slt_arctic_hts"
MODEL = f"/usr/share/festival/voices/us/{VOICE}/hts/{VOICE}.htsvoice"
LEXICON = Path(__file__).with_name("lexicon.scm")
CEPSTRUM_SIZE = 45
MODEL_PITCH = 172  # hertz, the middle of the speaker's range
UNHURRIED = 0.88  # of the speaker's own pace: the listeners are small children


@dataclass(frozen=True)
class Mood:
    """All in semitones but `spread`, which widens the speaker's own melody."""

    lift: float
    spread: float
    accent: float  # the rise on the stressed syllable of a *starred word


MOODS = {
    "guide": Mood(lift=2, spread=1.25, accent=2.5),
    "praise": Mood(lift=3.5, spread=1.2, accent=5),
    "story": Mood(lift=1.5, spread=1.3, accent=2),
}


@dataclass(frozen=True)
class Phone:
    name: str
    word: int  # counted from 0
    stressed_vowel: bool
    start: int  # frames
    end: int


@dataclass(frozen=True)
class Utterance:
    cepstra: np.ndarray
    semitones: np.ndarray  # from MODEL_PITCH, carried on through unvoiced frames
    voiced: np.ndarray
    phones: list


@functools.cache
def _labels(text):
    """The phonemes of the text, each with the context that the voice model asks about."""
    with tempfile.NamedTemporaryFile("r") as labels:
        subprocess.run(
            ["festival", "--batch", f"(voice_{VOICE})", LEXICON]
            + [f'(hts_dump_feats (SynthText "{text}") hts_feats_list "{labels.name}")'],
            check=True,
        )
        return labels.read()


def _phones(timed_labels):
    phones, word = [], -1
    for line in timed_labels.splitlines():
        start, end, label = line.split()
        name, place_in_syllable = re.search(r"-(\w+)\+\w+=\w+@(\w+)_", label).groups()
        if name == "pau":
            continue
        stress, place_in_word = re.search(r"/B:(\d)-\d-\d+@(\d+)-", label).groups()
        word += place_in_syllable == "1" and place_in_word == "1"
        frames = (round(int(ticks) * 1e-7 / vocoder.FRAME) for ticks in (start, end))
        phones.append(Phone(name, word, stress == "1" and name[0] in "aeiou", *frames))
    return phones


def _utterance(text, pace):
    with tempfile.TemporaryDirectory() as scratch:
        labels, timed, tract, pitch = (Path(scratch) / name for name in "abcd")
        labels.write_text(_labels(text))
        subprocess.run(
            ["hts_engine", "-m", MODEL, "-r", str(pace)]
            + ["-od", timed, "-om", tract, "-of", pitch, labels],
            check=True,
        )
        cepstra = np.fromfile(tract, np.float32).reshape(-1, CEPSTRUM_SIZE).astype(float)
        log_pitch = np.fromfile(pitch, np.float32)
        phones = _phones(timed.read_text())
    voiced = log_pitch > 0
    log_pitch = np.interp(np.arange(len(voiced)), np.flatnonzero(voiced), log_pitch[voiced])
    return Utterance(cepstra, 12 * np.log2(np.exp(log_pitch) / MODEL_PITCH), voiced, phones)


def _melody(utterance, text, mood):
    frames = np.arange(len(utterance.semitones))
    own = ndimage.gaussian_filter1d(np.clip(utterance.semitones, -4, 6), 2)
    semitones = mood.lift + mood.spread * own
    starred = [i for i, word in enumerate(text.split()) if word.startswith("*")]
    for word in starred:
        vowel = next(p for p in utterance.phones if p.word == word and p.stressed_vowel)
        summit = 0.55 * vowel.start + 0.45 * vowel.end
        semitones += mood.accent * np.exp(-(((frames - summit) * vocoder.FRAME / 0.15) ** 2))
    return MODEL_PITCH * 2 ** (semitones / 12)


def narrate(text, mood="guide", within=None, pace=UNHURRIED):
    """The narrator says the text, only as much faster as it takes to end `within` seconds."""
    while pace < 1.3:
        utterance = _utterance(text.replace("*", ""), pace)
        spoken = slice(max(0, utterance.phones[0].start - 4), utterance.phones[-1].end + 10)
        if within is None or (spoken.stop - spoken.start) * vocoder.FRAME <= within:
            pitch = _melody(utterance, text, MOODS[mood])
            return vocoder.synthesise(
                utterance.cepstra[spoken], pitch[spoken], utterance.voiced[spoken], 1.02
            )
        pace += 0.02
    raise ValueError(f'"{text}" cannot be said clearly in {within} s')


@dataclass(frozen=True)
class Child:
    """A small voice: the speaker's vowels in a shorter throat, on a melody of our own."""

    pitch: float
    formant_scale: float

    def says(self, word, seconds, melody, breath=0.02, quaver=0.15):
        """`melody` is in semitones from the child's pitch, and so is the depth of its `quaver`."""
        utterance = _utterance(word, UNHURRIED)
        points = round(seconds / vocoder.FRAME)
        frames = np.linspace(utterance.phones[0].start, utterance.phones[-1].end - 1, points)
        frames = frames.round().astype(int)
        # A high voice has few harmonics, which would flicker in and out of sharp formants.
        cepstra = utterance.cepstra[frames] * np.exp(-((np.arange(CEPSTRUM_SIZE) / 32) ** 2))
        cepstra = ndimage.gaussian_filter1d(cepstra, 1, axis=0)
        tremble = quaver * np.sin(2 * np.pi * 7 * vocoder.FRAME * np.arange(points))
        jitter = 0.3 * ndimage.gaussian_filter1d(dsp.white(points), 2)
        pitch = self.pitch * 2 ** ((dsp.contour(melody, points) + tremble + jitter) / 12)
        voice = vocoder.synthesise(
            cepstra, pitch, utterance.voiced[frames], self.formant_scale, breath
        )
        return dsp.unit(dsp.faded(voice, 0.012, 0.3 * seconds))
