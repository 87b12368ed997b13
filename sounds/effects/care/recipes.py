"""Changing the diaper and nursing the sick baby."""

from catalogue import EFFECT, sound
from dsp import faded, mix, pulsing, shaped, tone
from foley import bubble, burst, grains, rubbing, snip, squelch, stroke, textured, thud


@sound("2diaper-open")
def strap_rips():
    return shaped(grains(0.34, 420, 800, 4500) * pulsing(0.34, (45, 95), 0.7), 0, 0.7, 0.9, 1, 0.9, 0)


@sound("tissue-rubs", EFFECT - 2, window=0.7)
def tissue():
    return textured(rubbing(0.68, 2, 2600, 0.4), 0.8 * grains(0.68, 110, 1500, 6000))


@sound("4_towel", EFFECT - 1, window=0.63)
def face_towel():
    return rubbing(0.6, 2, 1000, 0.25, 1.8)


@sound("6.cotton rub", EFFECT - 2)
def cotton_dabs():
    return mix(rubbing(0.42, 3, 1700, 0.12, 1.1), 1.2 * thud(260, 0.07))


@sound("cloth", EFFECT - 1)
def cover_slides_off():
    return mix(stroke(1.2, 1100, 0.25, 2.2), (0.5, 0.6 * stroke(0.9, 700, 0.35)))


@sound("4.cream put", window=0.53)
def cream():
    return mix(squelch(0.36, 480, 950, 700), (0.31, 1.6 * bubble(480, 0.1, 1.9)))


@sound("5.drop")
def drop():
    return mix(0.12 * burst(0.012, 1500, 5000), (0.012, bubble(720, 0.2, 2.8)), (0.15, 0.2 * bubble(1250, 0.1)))


@sound("5.band_aid_in")
def plaster_sticks():
    return mix(thud(280, 0.1), (0.07, 0.25 * stroke(0.26, 1900, 0.5)), (0.32, 0.6 * thud(330, 0.08)))


@sound("6.band_aid_out")
def plaster_peels():
    glue = grains(0.4, 1100, 1500, 5000) * pulsing(0.4, (70, 190), 0.8)
    return mix(shaped(glue, 0, 0.5, 0.8, 1, 0), (0.37, 2 * bubble(850, 0.08, 2)))


@sound("beep", EFFECT - 2, window=0.29)
def thermometer():
    return faded(tone(0.14, 1568, (1, 0, 0.06)), 0.008, 0.03)


@sound("cut")
def sachet_is_cut():
    return mix(snip(3300, 0.07), 0.15 * shaped(grains(0.1, 500, 1200, 4500), 0, 1, 0))
