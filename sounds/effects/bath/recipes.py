"""Water, soap, towels and hair care."""

from catalogue import EFFECT, sound
from dsp import faded, flutter, mix, noise, repeated, shaped
from foley import bubble, bubbles, burst, grains, motor, rubbing, running_water, squeak, squelch, textured, thud


@sound("Shower", EFFECT - 3, looped=True)
def shower():
    drops = grains(4, 900, 900, 5000) + 0.5 * bubbles(4, 160, 1100, 3600)
    return drops + noise(4, 600, 5500) * flutter(4, 8, 0.06)


@sound("water-tap", EFFECT - 2, looped=True)
def tap_runs():
    return running_water(4, 480, 2400) + 0.25 * noise(4, 180, 600)


@sound("Spray", EFFECT - 5, looped=True)
def mist():
    return noise(2, 2400, 6000) * flutter(2, 14, 0.1) + 0.25 * noise(2, 700, 2000)


@sound("Soap rub", window=1)
def lather():
    foam = 0.7 * grains(0.96, 260, 2000, 5500) + bubbles(0.96, 60, 800, 2600)
    return textured(rubbing(0.96, 3, 1100, 0.3), 1.2 * foam)


@sound("Baby Oil", window=1.55)
def shampoo():
    return repeated(
        lambda: squelch(0.38, 700, 1500, 900) + 0.3 * shaped(grains(0.38, 200, 2500, 6000), 0, 1, 0), 4, 0.37
    )


@sound("lotion-rub", window=0.7)
def lotion():
    return textured(rubbing(0.68, 2, 750, 0.15, 0.8), 0.6 * bubbles(0.68, 45, 900, 2200))


@sound("rub-hand", window=1)
def soapy_hands():
    return textured(rubbing(0.96, 5, 1500, 0.2, 1.0), 0.8 * bubbles(0.96, 80, 600, 1800))


@sound("Towel RUB", EFFECT - 1, window=0.7)
def bath_towel():
    return rubbing(0.68, 3, 800, 0.35, 2.0)


@sound("Powder sponge", EFFECT - 1, window=3.25)
def powder_puff():
    def pat():
        return mix(thud(180, 0.12), 0.25 * faded(burst(0.34, 900, 3800), 0.02, 0.05))

    return repeated(pat, 8, 0.39)


@sound("handwash-squeeze-liquid")
def bottle_squeezes():
    return mix(
        0.3 * squeak(0.1, 520, 700), (0.04, 0.6 * squelch(0.36, 1500, 900, 500)), (0.38, 1.5 * bubble(380, 0.12))
    )


@sound("HairDryerSound", EFFECT - 2, window=0.9)
def hair_dryer():
    return faded(noise(0.89, 350, 3400) + 0.8 * motor(0.89, 310, 1500), 0.03, 0.04)


@sound("teeth brush", EFFECT - 1, window=1)
def toothbrush():
    return textured(rubbing(0.96, 6, 2600, 0.35, 0.8), 0.7 * grains(0.96, 900, 1800, 5500))
