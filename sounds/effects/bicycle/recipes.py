"""The bicycle race and its repairs."""

from catalogue import EFFECT, sound
from dsp import between, faded, flutter, mix, noise, repeated, shaped, swept
from foley import METAL, PLASTIC, WOOD, bubble, grains, hiss, knock, ratchet, squeak, thud, whoosh


@sound("BibycleWheel", EFFECT - 3, window=2.9)
def wheel_turns():
    freewheel = ratchet(2.8, (20, 25, 23, 26, 21), lambda: knock(METAL, between(1750, 1900), 0.025, 1))
    road = noise(2.85, 160, 900) * flutter(2.85, 6, 0.15) + 0.4 * grains(2.85, 130, 700, 2500)
    return faded(mix(freewheel, 0.08 * road), 0.02, 0.1)


@sound("AirPuncture", EFFECT - 1)
def tyre_goes_flat():
    leak = faded(shaped(swept(1.3, (3800, 3000, 1900, 900), 0.9), 1, 0.8, 0.45, 0), 0.02, 0.1)
    return mix(2.5 * thud(260, 0.09), (0.03, leak), (0.3, 0.2 * squeak(0.9, 900, 700, 380)))


@sound("AirPump", window=1)
def tyre_pump():
    push = mix(whoosh(0.42, 900, 1900, 2600), (0.1, 0.4 * hiss(0.32, 2500, 5500)), (0.38, 2 * thud(180, 0.1)))
    return mix(push, (0.52, 0.4 * whoosh(0.4, 1300, 800, 550)))


@sound("ScrewSound", window=2)
def spanner():
    def turn():
        clicks = ratchet(0.28, (22, 38, 26), lambda: knock(METAL, between(1150, 1250), 0.04, 0.8))
        return mix(clicks, (0.3, 0.12 * squeak(0.12, 640, 760)))

    return repeated(turn, 4, 0.49)


@sound("StoneImpact")
def stone_hits_helmet():
    bonk = mix(knock(PLASTIC, 380, 0.22, 0.6), thud(170, 0.2), 0.7 * bubble(640, 0.3, 0.5))
    return mix(bonk, (0.3, 0.3 * knock(WOOD, 760, 0.07)), (0.45, 0.15 * knock(WOOD, 820, 0.06)))
