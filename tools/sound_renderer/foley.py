"""Models of everyday noises, from which the effects' recipes are put together.

Continuous noises come at an RMS of about 1 and single hits start at a level of about 1.
"""

import itertools

import numpy as np

from dsp import (
    band, between, curve, decaying, faded, filtered, flutter, folded, mix, noise, pulsing, shaped, silence, swept,
    tone, unit,
)

# The resonances of struck things, as (frequency ratio, share of the ringing time, gain).
WOOD = ((1, 1, 1), (2.3, 0.6, 0.55), (3.9, 0.35, 0.3), (5.6, 0.2, 0.15))
PLASTIC = ((1, 1, 1), (1.6, 0.8, 0.7), (2.7, 0.6, 0.5), (4.3, 0.4, 0.35))
METAL = ((1, 1, 1), (1.51, 0.8, 0.5), (2.76, 0.6, 0.4), (4.07, 0.3, 0.15))
CHINA = ((1, 1, 1), (2.32, 0.6, 0.4), (4.25, 0.3, 0.12))
SKIN = ((1, 1, 1), (1.59, 0.6, 0.6), (2.14, 0.45, 0.4), (2.65, 0.3, 0.3))


def burst(seconds, low, high):
    return decaying(noise(seconds, low, high))


def knock(material, pitch, seconds, hardness=0.3):
    """Something struck. `hardness` is the level of the click of the contact."""
    modes = (gain * decaying(tone(seconds * share, pitch * ratio)) for ratio, share, gain in material)
    return 0.6 * mix(*modes, hardness * burst(0.02, pitch, 6000))


def thud(pitch, seconds):
    """Something soft landing."""
    body = decaying(tone(seconds, (1.5 * pitch, pitch, 0.9 * pitch, 0.8 * pitch)), attack=0.002)
    return mix(body, 0.3 * burst(0.6 * seconds, pitch, 8 * pitch))


def bubble(pitch, seconds, rise=1.6):
    """A bubble rings higher as it nears the surface."""
    return decaying(tone(seconds, (pitch, pitch * rise)))


def scattered(seconds, per_second, make):
    """Many small events at random moments, mostly faint. The result loops."""
    events = [(between(0, seconds), make() * between(0.3, 1) ** 2) for _ in range(max(2, round(seconds * per_second)))]
    return unit(folded(mix(silence(seconds), *events), seconds))


def bubbles(seconds, per_second, low, high):
    def one():
        pitch = low * (high / low) ** between(0, 1)
        return bubble(pitch, 0.015 + 40 / pitch, between(1.1, 1.7)) * (low / pitch) ** 0.4

    return scattered(seconds, per_second, one)


def grains(seconds, per_second, low, high):
    """Crackle: sand, foam, paper or bristles, by its density and its band."""
    ticks = scattered(seconds, per_second, lambda: burst(0.008, 200, 12000))
    return unit(np.tanh(unit(filtered(ticks, band(low, high))) / 3))


def stroke(seconds, pitch, roughness, octaves=1.6):
    """One pass of something over a surface: brighter and louder where it moves fastest."""
    friction = swept(seconds, (0.7 * pitch, 1.1 * pitch, pitch, 0.75 * pitch), octaves)
    return shaped(unit(friction * flutter(seconds, 160, roughness)), 0, 0.9, 1, 0.5, 0)


def rubbing(seconds, strokes, pitch, roughness, octaves=1.6):
    """To and fro; the way back is duller and softer."""
    each = seconds / strokes
    ways = ((1, 1), (0.78, 0.8))
    passes = (
        (i * each, gain * stroke(each, pitch * ratio, roughness, octaves))
        for i, (ratio, gain) in zip(range(strokes), itertools.cycle(ways))
    )
    return folded(mix(*passes), seconds)


def textured(samples, texture):
    """Adds a texture that swells and fades with the signal."""
    texture = np.resize(texture, len(samples))
    return samples + texture * filtered(np.abs(samples), lambda f: np.exp(-((f / 30) ** 2)))


def whoosh(seconds, *pitches):
    return shaped(swept(seconds, pitches, 0.9), 0, 0.8, 1, 0.35, 0)


def hiss(seconds, low, high):
    """Air or steam let out all at once."""
    jet = noise(seconds, low, high) * flutter(seconds, 30, 0.1)
    return faded(shaped(jet, 1, 0.9, 0.55, 0.1), 0.012, 0.3 * seconds)


def squeak(seconds, *pitches):
    return shaped(tone(seconds, pitches, (1, 0.45, 0.18, 0.06), jitter=0.015), 0, 1, 0.9, 0.6, 0)


def squelch(seconds, *pitches):
    """Something thick and wet being squeezed."""
    paste = unit(swept(seconds, pitches, 0.5) * flutter(seconds, 70, 0.7))
    pops = bubbles(seconds, 70, min(pitches), 2 * max(pitches))
    return shaped(0.8 * paste + 0.6 * pops, 0, 1, 0.8, 0.6, 0)


def motor(seconds, pitches, brightness):
    """An electric motor; `brightness` is the frequency above which its housing muffles it."""
    harmonics = [between(0.4, 1) / n**0.7 for n in range(1, 25)]
    hum = unit(filtered(tone(seconds, pitches, harmonics, jitter=0.002), band(120, brightness)))
    whine = tone(seconds, 5 * np.asarray(pitches), jitter=0.002)
    return unit(hum + 0.5 * whine)


def running_water(seconds, low, high):
    """A stream of water. The result loops."""
    rush = noise(seconds, 1.5 * low, 2 * high) * flutter(seconds, 25, 0.25)
    return unit(bubbles(seconds, 320, low, high) + 0.5 * rush)


def pouring(seconds, empty, full, glugs_per_second):
    """Liquid filling a vessel, whose air rings higher as it fills."""
    vessel = swept(seconds, (empty, 0.6 * empty + 0.4 * full, full), 0.2)
    stream = 0.7 * running_water(seconds, 600, 2800) + 0.6 * vessel * flutter(seconds, 30, 0.5)
    glugs = bubbles(seconds, 2 * glugs_per_second, 260, 520)
    return faded(stream * pulsing(seconds, glugs_per_second, 0.4) + 0.35 * glugs, 0.04, 0.3)


def ratchet(seconds, rates, make):
    """Clicks whose rate per second follows a curve."""
    turns = np.cumsum(curve(seconds, rates))
    step = seconds / len(turns)
    moments = np.flatnonzero(np.diff(np.floor(turns * step), prepend=-1)) * step
    return mix(*((moment, make() * between(0.6, 1)) for moment in moments))


def snip(pitch, seconds):
    """Scissors: the blades slide, then the handles meet."""
    slide = swept(seconds, (0.7 * pitch, 1.4 * pitch), 0.6) * flutter(seconds, 300, 0.5)
    return mix(0.25 * shaped(slide, 0.2, 0.6, 1, 0.2), (0.9 * seconds, knock(METAL, pitch / 2, 0.06, 1)))
