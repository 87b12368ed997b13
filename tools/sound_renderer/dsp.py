"""Signals and what is done to them.

A signal is an array of samples at RATE, with a second axis when it is stereo. Times are in
seconds and frequencies in hertz.
"""

import zlib

import numpy as np
from scipy import interpolate, ndimage, signal

RATE = 44100

_random = np.random.RandomState(0)


def reseed(name):
    """Gives each sound its own noise, the same at every rendering."""
    _random.seed(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def count(seconds):
    return round(seconds * RATE)


def duration(samples):
    return len(samples) / RATE


def times(seconds):
    return np.arange(count(seconds)) / RATE


def silence(seconds):
    return np.zeros(count(seconds))


def contour(values, points):
    """A smooth line through evenly spaced values; a single number gives a level line."""
    values = np.atleast_1d(values).astype(float)
    if len(values) == 1:
        return np.full(points, values[0])
    line = interpolate.PchipInterpolator(np.linspace(0, 1, len(values)), values)
    return line(np.linspace(0, 1, points))


def curve(seconds, values):
    return contour(values, count(seconds))


def shaped(samples, *levels):
    return samples * contour(levels, len(samples))


def faded(samples, fade_in, fade_out):
    t = np.arange(len(samples)) / RATE
    ramp = np.clip(np.minimum(t / fade_in, (t[-1] - t) / fade_out), 0, 1)
    return (samples.T * np.sin(ramp * np.pi / 2) ** 2).T


def decaying(samples, attack=0.001):
    """Dies away by 50 dB over the length of the signal."""
    return faded(samples * np.geomspace(1, 0.003, len(samples)), attack, 0.005)


def unit(samples):
    """Scaled to an RMS of 1, so that the gains in a recipe compare like with like."""
    return samples / np.sqrt(np.mean(samples**2))


def white(points):
    return _random.standard_normal(points)


def filtered(samples, response):
    """Applies a gain by frequency. The signal is taken as a circle, so a loop stays a loop."""
    frequencies = np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(samples) * response(frequencies), len(samples))


def band(low, high):
    return lambda f: 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6))


def noise(seconds, low, high):
    """Pink noise between two frequencies."""
    return unit(filtered(white(count(seconds)), lambda f: band(low, high)(f) / np.sqrt(f)))


def flutter(seconds, rate, depth):
    """A gain that wanders around 1, up to `rate` times a second."""
    wander = unit(filtered(white(count(seconds)), lambda f: np.exp(-((f / rate) ** 2))))
    return np.exp(depth * (wander - wander.mean()))


def noise_through(points, gains):
    """White noise through a changing filter: gains(frequencies, times) is a table of both."""
    layout = {"fs": RATE, "nperseg": 512, "noverlap": 384}
    frequencies, moments, spectra = signal.stft(white(max(points, 512)), **layout)
    return signal.istft(spectra * gains(frequencies, moments), **layout)[1][:points]


def swept(seconds, centres, octaves):
    """Noise with one resonance, `octaves` wide, that glides through the given frequencies."""

    def gains(frequencies, moments):
        distance = np.log2((frequencies[:, None] + 1) / contour(centres, len(moments)))
        return 1 / (1 + (2 * distance / octaves) ** 2) / np.hypot(1, frequencies[:, None] / 4000)

    return unit(noise_through(count(seconds), gains))


def tone(seconds, pitches, harmonics=(1,), jitter=0):
    pitch = curve(seconds, pitches) * (flutter(seconds, 40, jitter) if jitter else 1)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(gain * np.sin(n * phase) for n, gain in enumerate(harmonics, 1))


def pulsing(seconds, rates, depth):
    """A gain that dips by `depth` (0 to 1) at the given rates."""
    return 1 - depth * (0.5 + 0.5 * tone(seconds, rates))


def mix(*parts):
    """Adds signals up. A part is a signal, or a pair of its starting time and the signal."""
    timed = [part if isinstance(part, tuple) else (0, part) for part in parts]
    length = max(count(start) + len(samples) for start, samples in timed)
    total = np.zeros((length, *timed[0][1].shape[1:]))
    for start, samples in timed:
        total[count(start) : count(start) + len(samples)] += samples
    return total


def repeated(make, repeats, period):
    """Calls `make` anew for each repeat, so that no two are quite alike."""
    return mix(*((i * period, make() * between(0.8, 1)) for i in range(repeats)))


def ducked(samples, spans, gain):
    """Turned down to `gain` during each span of (start, seconds), gliding down and up again."""
    gains = np.ones(len(samples))
    for start, seconds in spans:
        gains[count(start - 0.1) : count(start + seconds + 0.1)] = gain
    return samples * ndimage.uniform_filter1d(gains, count(0.25))


def cut(samples, seconds, fade=0.05):
    return faded(samples[: count(seconds)], 0.0005, fade)


def trimmed(samples, floor=0.002):
    """Without the silence at either end."""
    level = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    audible = np.flatnonzero(level > floor * level.max())
    return samples[audible[0] : audible[-1] + 1]


def folded(samples, seconds):
    """A loop of the given length: whatever rings past its end sounds over its start."""
    length = count(seconds)
    laps = (samples[start : start + length] for start in range(0, len(samples), length))
    return mix(np.zeros((length, *samples.shape[1:])), *laps)


def reverberant(samples, seconds, amount):
    """In a room whose echo lasts `seconds`; `amount` is the echo's level against the source."""
    if samples.ndim == 2:
        return np.column_stack([reverberant(side, seconds, amount) for side in samples.T])
    echo = decaying(filtered(white(count(seconds)), band(200, 4500)), attack=0.015)
    return mix(samples, amount * signal.fftconvolve(samples, echo / np.linalg.norm(echo)))
