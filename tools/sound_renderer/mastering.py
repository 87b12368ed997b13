"""Brings a sound to its loudness, encodes it and checks what the encoder gave back."""

import subprocess
import tempfile

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

import dsp

HIGHEST_PEAK = -1  # dBFS, after decoding
CEILING = 10 ** (-3 / 20)  # before encoding, which overshoots
MOST_LIMITING = 2  # a sharper click is left quieter rather than squashed


def peak(samples):
    return 20 * np.log10(np.abs(samples).max())


def loudness(samples):
    """Gated, K-weighted loudness in LUFS.

    The blocks last 0.1 s instead of the usual 0.4 s, since many sounds are shorter than that.
    Channels are averaged, because a mono sound plays from both speakers.
    """

    def k_weighting(f):
        shelf = np.sqrt((1 + 2.51 * (f / 1682) ** 4) / (1 + (f / 1682) ** 4))
        return shelf * f**2 / (f**2 + 38**2)

    channels = samples.reshape(len(samples), -1).T
    power = np.mean([dsp.filtered(side, k_weighting) ** 2 for side in channels], axis=0)
    block = dsp.count(0.1)
    power = np.pad(power, (0, max(0, block - len(power))))
    blocks = np.lib.stride_tricks.sliding_window_view(power, block)[:: block // 4].mean(axis=1)
    return -0.691 + 10 * np.log10(blocks[blocks > 0.1 * blocks.mean()].mean())


def _limited(samples):
    level = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    overshoot = max(1, level.max() / CEILING / MOST_LIMITING)
    gain = CEILING / np.maximum(level / overshoot, CEILING)
    span = dsp.count(0.004) | 1
    gain = ndimage.minimum_filter1d(gain, span, mode="wrap")
    gain = ndimage.uniform_filter1d(gain, span, mode="wrap")
    return (samples.T * gain / overshoot).T


def master(samples, target, looped):
    if not looped:
        no_rumble = signal.butter(2, 50, "highpass", fs=dsp.RATE, output="sos")
        samples = dsp.trimmed(signal.sosfilt(no_rumble, samples, axis=0))
        samples = dsp.faded(samples, 0.0005, 0.01)
    return _limited(samples * 10 ** ((target - loudness(samples)) / 20))


def encode(samples, path):
    """lame records its delay and padding, so decoders give back the exact sample count."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        wavfile.write(wav.name, dsp.RATE, np.round(samples * 32767).astype(np.int16))
        subprocess.run(["lame", "--quiet", "-V3", "--noreplaygain", wav.name, path], check=True)


def decode(path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        subprocess.run(["lame", "--quiet", "--decode", path, wav.name], check=True)
        return wavfile.read(wav.name)[1] / 32768


def _clicks_at_joint(samples):
    """Whether the step from the end to the start stands out from the steps around it."""
    around = dsp.count(0.05)
    steps = np.abs(np.diff(np.concatenate([samples[-around:], samples[:around]]), axis=0))
    return steps[around - 1].max() > max(np.percentile(steps, 99.5), 0.001)


def faults(samples, window, looped):
    checks = {
        "peaks too high": peak(samples) > HIGHEST_PEAK,
        "outlasts its window": window and len(samples) > dsp.count(window),
        "clicks where it loops": looped and _clicks_at_joint(samples),
    }
    return [fault for fault, found in checks.items() if found]
