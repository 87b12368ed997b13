"""The narrator's and the children's voices.

Festival turns text into phonemes, hts_engine turns those into frames of tract shape and pitch,
and the melody is reshaped here before the vocoder speaks it.
"""

import functools
import re
import subprocess
import tempfile
from dataclasses import dataclass, replace
from pathlib import Path

import numpy as np
from scipy import ndimage

import dsp
import vocoder

VOICE = "cmu_us_slt_arctic_hts"
MODEL = f"/usr/share/festival/voices/us/{VOICE}/hts/{VOICE}.htsvoice"
LEXICON = Path(__file__).with_name("lexicon.scm")
LABEL = re.compile(r"-(\w+)\+\w+=\w+@(\w+)_.*/B:(\w)-\w-\w+@(\w+)-")
VOWELS = "aeiou"  # the first letters of their phoneme names
TICKS = 50000  # of a label's clock, in one frame
SHORTEST_PHONE = 5  # frames, one for each state of the model
LONG_VOWEL = 0.14  # seconds; one that is longer already needs less stretching
CEPSTRUM_SIZE = 45
MODEL_PITCH = 172  # hertz, the middle of the speaker's range
WARMTH = 0.95  # a slightly longer throat keeps the vowels clear under the brighter pitch
UNHURRIED = 0.88  # of the speaker's own pace: the listeners are small children


@dataclass(frozen=True)
class Mood:
    lift: float  # semitones above the speaker's own voice
    spread: float  # widens the speaker's own melody
    accent: float  # semitones of rise on the stressed vowel of a *starred word
    stretch: float  # lengthens that vowel


MOODS = {
    "guide": Mood(lift=1.5, spread=1.25, accent=2.5, stretch=1.3),
    "praise": Mood(lift=2.5, spread=1.2, accent=4, stretch=1.5),
    "story": Mood(lift=1.5, spread=1.3, accent=2, stretch=1.3),
}


@dataclass(frozen=True)
class Phone:
    label: str  # the phoneme with all the context that the voice model asks about
    name: str
    stressed_vowel: bool
    accented: bool  # the stressed vowel of a starred word
    start: int  # frames
    end: int


@dataclass(frozen=True)
class Utterance:
    cepstra: np.ndarray
    semitones: np.ndarray  # from MODEL_PITCH, carried on through unvoiced frames
    voiced: np.ndarray
    phones: list  # with a pause at either end


def _engine(labels, *options):
    """The voice model's timed labels, cepstra and log pitch for the given labels."""
    with tempfile.TemporaryDirectory() as scratch:
        source, timed, tract, pitch = (Path(scratch) / name for name in "abcd")
        source.write_text(labels)
        outputs = ["-od", timed, "-om", tract, "-of", pitch]
        subprocess.run(["hts_engine", "-m", MODEL, *options, *outputs, source], check=True)
        cepstra = np.fromfile(tract, np.float32).reshape(-1, CEPSTRUM_SIZE).astype(float)
        return timed.read_text(), cepstra, np.fromfile(pitch, np.float32)


@functools.cache
def _phones(text):
    """The phonemes of the text at the speaker's own pace."""
    with tempfile.NamedTemporaryFile("r") as labels:
        plain = text.replace("*", "")
        dump = f'(hts_dump_feats (SynthText "{plain}") hts_feats_list "{labels.name}")'
        subprocess.run(["festival", "--batch", f"(voice_{VOICE})", LEXICON, dump], check=True)
        timed_labels, _, _ = _engine(labels.read())

    words = iter(text.split())
    phones, starred = [], False
    for line in timed_labels.splitlines():
        start, end, label = line.split()
        name, in_syllable, stress, in_word = LABEL.search(label).groups()
        if in_syllable == in_word == "1":
            starred = next(words).startswith("*")
        stressed = stress == "1" and name[0] in VOWELS
        frames = (int(start) // TICKS, int(end) // TICKS)
        phones.append(Phone(label, name, stressed, stressed and starred, *frames))
    return phones


def _paced(phones, pace, stretch=1.0):
    """The phonemes at another pace, with the accented vowels `stretch` times as long again."""
    paced, start = [], 0
    for phone in phones:
        frames = (phone.end - phone.start) / pace
        if phone.accented:
            frames = max(frames, min(stretch * frames, stretch * LONG_VOWEL / vocoder.FRAME))
        paced.append(replace(phone, start=start, end=start + max(SHORTEST_PHONE, round(frames))))
        start = paced[-1].end
    return paced


def _utterance(phones):
    labels = "".join(f"{p.start * TICKS} {p.end * TICKS} {p.label}\n" for p in phones)
    _, cepstra, log_pitch = _engine(labels, "-vp")
    voiced = log_pitch > 0
    log_pitch = np.interp(np.arange(len(voiced)), np.flatnonzero(voiced), log_pitch[voiced])
    # The model leaves the edges of some vowels unvoiced, which would come out hoarse.
    for phone in phones:
        if phone.name[0] in VOWELS:
            voiced[phone.start + 2 : phone.end - 2] = True
    return Utterance(cepstra, 12 * np.log2(np.exp(log_pitch) / MODEL_PITCH), voiced, phones)


def _melody(utterance, mood):
    frames = np.arange(len(utterance.semitones))
    own = ndimage.gaussian_filter1d(np.clip(utterance.semitones, -4, 6), 2)
    semitones = mood.lift + mood.spread * own
    for vowel in utterance.phones:
        if vowel.accented:
            summit = 0.55 * vowel.start + 0.45 * vowel.end
            semitones += mood.accent * np.exp(-(((frames - summit) * vocoder.FRAME / 0.15) ** 2))
    return MODEL_PITCH * 2 ** (semitones / 12)


def narrate(text, mood="guide", within=None, pace=UNHURRIED):
    """The narrator says the text, only as much faster as it takes to end `within` seconds."""
    mood = MOODS[mood]
    for attempt in np.arange(pace, 1.3, 0.01):
        phones = _paced(_phones(text), attempt, mood.stretch)
        spoken = slice(max(0, phones[0].end - 4), phones[-1].start + 10)
        if within is None or (spoken.stop - spoken.start) * vocoder.FRAME <= within:
            utterance = _utterance(phones)
            cepstra = vocoder.evened(utterance.cepstra[spoken], 0.2)
            pitch = _melody(utterance, mood)[spoken]
            return vocoder.synthesise(cepstra, pitch, utterance.voiced[spoken], WARMTH)
    raise ValueError(f'"{text}" cannot be said clearly in {within} s')


@dataclass(frozen=True)
class Child:
    """A small voice: the speaker's vowels in a shorter throat, on a melody of our own."""

    pitch: float
    formant_scale: float

    def says(self, word, seconds, melody, breath=0.02, quaver=0.15):
        """`melody` is in semitones from the child's pitch, and so is the depth of its `quaver`."""
        utterance = _utterance(_phones(word))
        first, last = utterance.phones[1], utterance.phones[-2]
        if first.name == "hh":
            utterance.voiced[: first.end - 2] = False
        points = round(seconds / vocoder.FRAME)
        frames = np.linspace(first.start, last.end - 1, points)
        frames = frames.round().astype(int)
        # A high voice has few harmonics, which would flicker in and out of sharp formants.
        cepstra = utterance.cepstra[frames] * np.exp(-((np.arange(CEPSTRUM_SIZE) / 32) ** 2))
        cepstra = vocoder.evened(ndimage.gaussian_filter1d(cepstra, 1, axis=0), 0.5)
        cepstra[~utterance.voiced[frames], 0] -= 0.8  # nepers: children's consonants are soft
        tremble = quaver * np.sin(2 * np.pi * 7 * vocoder.FRAME * np.arange(points))
        jitter = 0.3 * ndimage.gaussian_filter1d(dsp.white(points), 2)
        pitch = self.pitch * 2 ** ((dsp.contour(melody, points) + tremble + jitter) / 12)
        voice = vocoder.synthesise(cepstra, pitch, utterance.voiced[frames], self.formant_scale, breath)
        # The speaker's chest tone lies below a child's voice, and would only rumble.
        voice = dsp.filtered(voice, lambda f: dsp.band(self.pitch, 6000)(f) * np.hypot(1, f / 1500))
        return dsp.unit(dsp.faded(voice, 0.012, 0.3 * seconds))
