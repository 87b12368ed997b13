"""Making, mending, buying and playing with toys."""

from catalogue import EFFECT, sound
from dsp import between, cut, faded, flutter, folded, mix, noise, pulsing, repeated, shaped
from foley import (
    METAL, PLASTIC, SKIN, WOOD, burst, grains, hiss, knock, motor, ratchet, rubbing, running_water, snip, squeak,
    stroke, thud, whoosh,
)
from instruments import MUSIC_BOX, phrase


@sound("scissors", window=1)
def scissors():
    return repeated(lambda: snip(between(2500, 2900), 0.13), 4, 0.25)


@sound("iron_steam", EFFECT - 3, window=7.84)
def steam_iron():
    def puff():
        return hiss(1.2, 1700, 5500) + 0.25 * shaped(grains(1.2, 90, 1000, 3500), 0, 1, 0.4, 0)

    return mix(0.5 * rubbing(7.7, 12, 560, 0.15), repeated(puff, 5, 1.55))


@sound("hammer", window=0.6)
def hammer():
    blow = mix(knock(WOOD, 360, 0.2, 0.8), 0.45 * knock(METAL, 1550, 0.16), 0.6 * thud(160, 0.13))
    return mix(blow, (0.13, 0.25 * blow))


@sound("drill2", EFFECT - 1, window=0.7)
def drill():
    bit = noise(0.66, 1400, 4200) * pulsing(0.66, (20, 45, 42, 25), 0.7)
    return faded(motor(0.66, (140, 330, 350, 320, 335, 200), 2800) + 0.4 * bit, 0.02, 0.12)


@sound("airpump", window=0.5)
def toy_pump():
    return mix(whoosh(0.38, 700, 1400, 2400), (0.2, 0.4 * squeak(0.2, 620, 900)), 1.5 * knock(PLASTIC, 420, 0.05))


@sound("water", EFFECT - 2, window=5.09)
def toy_is_rinsed():
    return faded(running_water(5, 750, 3300) * flutter(5, 3, 0.2) + 0.5 * rubbing(5, 16, 1500, 0.4), 0.03, 0.3)


@sound("drum1", looped=True)
def toy_drum():
    """Two hops a second, in step with the toy."""

    def hit(pitch, snare):
        return mix(knock(SKIN, pitch, 0.3, 0.4), snare * burst(0.16, 1200, 5000))

    lows = ((beat, hit(175, 0.03)) for beat in (0.005, 1.005))
    highs = ((beat, 0.7 * hit(265, 0.2)) for beat in (0.505, 0.755, 1.505, 1.63, 1.755))
    return folded(mix(*lows, *highs), 2)


@sound("teddybear_sound", EFFECT - 1, looped=True)
def teddy_squeaks():
    """One squeeze and release for each wobble of the toy."""
    squeeze = squeak(0.3, 620, 900, 960, 820) + 0.12 * whoosh(0.3, 1500, 2200)
    release = squeak(0.24, 980, 1080, 760) + 0.12 * whoosh(0.24, 2200, 1400)
    return folded(mix((0.01, squeeze), (0.5, 0.7 * release)), 1.5)


@sound("toysound", EFFECT - 1, looped=True)
def cot_mobile():
    return folded(phrase(MUSIC_BOX, "[Cc] e g e [Fa] f [Eg]2 [Df] a [Eg] e [G,d] e [Cc]2", 0.3), 4.8)


@sound("CashCounterOpenSound")
def till_opens():
    rollers = ratchet(0.35, (50, 70, 40), lambda: knock(METAL, between(500, 700), 0.03))
    return mix(
        knock(PLASTIC, 500, 0.07, 0.8),
        (0.07, 0.8 * knock(METAL, 1568, 1.1, 0.1)),
        (0.1, 0.25 * rollers),
        (0.1, 0.1 * stroke(0.38, 800, 0.4)),
        (0.48, 0.7 * thud(170, 0.15)),
    )


@sound("CashSound")
def money_is_paid():
    coins = (
        (start, gain * knock(METAL, pitch, 0.3, 0.2))
        for start, pitch, gain in ((0.1, 1980, 1), (0.17, 2350, 0.7), (0.22, 2100, 0.5), (0.29, 2640, 0.6))
    )
    return cut(mix(0.2 * stroke(0.15, 2400, 0.6), *coins), 0.6)
