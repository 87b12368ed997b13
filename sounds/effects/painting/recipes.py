"""Pens, the eraser and stickers."""

from catalogue import EFFECT, sound
from dsp import mix
from foley import WOOD, bubble, grains, knock, rubbing, squeak, textured, thud


@sound("Draw 1", EFFECT - 4, window=1.35)
def felt_pen():
    squeaks = (
        (0.08 + 0.325 * i, 0.25 * squeak(0.14, pitch, 1.15 * pitch)) for i, pitch in enumerate((1150, 980, 1220, 1020))
    )
    return mix(rubbing(1.3, 4, 1900, 0.12, 0.8), *squeaks)


@sound("Draw 2", EFFECT - 4, window=0.55)
def pencil():
    return textured(rubbing(0.53, 4, 2800, 0.55, 1.3), 0.6 * grains(0.53, 1200, 900, 3000))


@sound("eraser", EFFECT - 3, window=0.7)
def eraser():
    return rubbing(0.68, 5, 620, 0.65, 1.0)


@sound("Stamp put Tap")
def stamp():
    return mix(thud(190, 0.15), 0.7 * knock(WOOD, 330, 0.09, 0.6), (0.13, 0.45 * bubble(780, 0.09, 1.9)))
