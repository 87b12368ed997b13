"""The milk bottle, the stove and the juice maker."""

from catalogue import EFFECT, sound
from dsp import between, faded, flutter, mix, noise, pulsing, repeated, shaped, silence
from foley import (
    CHINA, PLASTIC, WOOD, bubbles, burst, grains, knock, motor, pouring, rubbing, squelch, stroke, textured, thud,
)


@sound("scoop")
def scoop():
    return mix(textured(stroke(0.33, 1100, 0.4), grains(0.33, 700, 900, 3500)), 2 * knock(PLASTIC, 480, 0.05))


@sound("Baby powder pour", EFFECT - 2, window=1)
def powder_pours():
    return shaped(grains(0.92, 1800, 1200, 4200) + 0.6 * noise(0.92, 400, 1800), 0, 1, 0.9, 0.7, 0.3, 0)


@sound("Water pour in bottle", window=1.85, looped=True)
def water_pours():
    return mix(pouring(1.82, 520, 1350, 7), silence(1.85))


@sound("juice pour in glass", window=2.7)
def juice_pours():
    return mix(2 * knock(CHINA, 1480, 0.35, 0.1), (0.03, pouring(2.55, 700, 1900, 5)))


@sound("Lid close", window=0.3)
def lid_closes():
    return mix(0.45 * knock(PLASTIC, 900, 0.04), (0.09, knock(PLASTIC, 560, 0.1, 0.7)), (0.09, 0.5 * thud(220, 0.1)))


@sound("bottle shake", window=1)
def bottle_shakes():
    def slosh():
        milk = stroke(0.23, between(650, 950), 0.4, 0.9) + bubbles(0.23, 120, 450, 1500)
        return mix(shaped(milk, 0, 1, 0.5, 0), (0.04, thud(between(190, 250), 0.1)))

    return repeated(slosh, 4, 0.245)


@sound("switch on off")
def switch():
    return mix(0.6 * knock(PLASTIC, 1250, 0.03, 1), (0.06, knock(PLASTIC, 780, 0.06, 1)))


@sound("Stove Timer", EFFECT - 5, window=1)
def tick_tock():
    return mix(knock(WOOD, 1300, 0.07, 0.5), (0.5, 0.8 * knock(WOOD, 960, 0.08, 0.5)))


@sound("Boiling water", EFFECT - 3, window=7.53)
def boiling():
    pot = bubbles(7.4, 42, 190, 750) + 0.35 * bubbles(7.4, 110, 700, 2000) + 0.2 * noise(7.4, 150, 1400)
    return faded(pot, 0.7, 1.0)


@sound("Put In Bowl", window=1.2, looped=True)
def food_drops_in():
    def piece():
        return mix(thud(between(200, 330), 0.12), 0.2 * squelch(0.13, 900, 600), 0.2 * knock(CHINA, 880, 0.3, 0))

    return mix(silence(1.2), *((start, piece()) for start in (0.01, 0.2, 0.33, 0.55, 0.8)))


@sound("salt put", EFFECT - 2, window=1.8)
def salt_shaker():
    def shake():
        salt = shaped(grains(0.2, 900, 2400, 6000), 0, 1, 0.4, 0.1, 0)
        return mix(salt, (0.17, 0.3 * shaped(grains(0.12, 600, 1800, 4500), 0, 1, 0)))

    return repeated(shake, 4, 0.4)


@sound("Stir In", window=2.48)
def stirring():
    def turn():
        food = 0.5 * squelch(0.55, 450, 850, 520) + 0.25 * rubbing(0.55, 1, 1500, 0.3)
        return mix(food, (between(0.03, 0.1), knock(CHINA, between(1080, 1120), 0.22, 0.1)))

    return repeated(turn, 4, 0.58)


@sound("Food cutting")
def knife():
    return mix(0.3 * squelch(0.11, 2100, 1100), 0.2 * burst(0.08, 1500, 5000), (0.09, knock(WOOD, 310, 0.14, 0.6)))


@sound("Juicer Mixer Sound", EFFECT - 3, window=4.22)
def blender():
    """Dies down towards the end, where the narrator speaks over it."""
    speed = (70, 170, 178, 172, 186, 194, 200, 202, 200, 150, 60)
    fruit = shaped(grains(4.1, 70, 400, 2200), 1, 0.8, 0.3, 0.1, 0)
    swirl = noise(4.1, 350, 2600) * pulsing(4.1, (5, 11, 12, 4), 0.5) * flutter(4.1, 20, 0.15)
    return faded(shaped(motor(4.1, speed, 1900) + 0.5 * swirl + 0.5 * fruit, 1, 1, 1, 0.9, 0.45, 0.2), 0.15, 0.3)
