"""Cleaning the rooms and doing the laundry."""

from catalogue import EFFECT, sound
from dsp import faded, flutter, mix, noise, pulsing, repeated, shaped, swept
from foley import (
    METAL, PLASTIC, bubble, bubbles, grains, hiss, knock, motor, rubbing, running_water, squeak, squelch, stroke,
    textured, thud,
)


@sound("1garbage-throw")
def rubbish_lands():
    rustle = 0.25 * shaped(grains(0.3, 160, 1000, 4500), 1, 0.5, 0.2, 0)
    return mix(rustle, thud(150, 0.22), knock(PLASTIC, 230, 0.25), (0.15, 0.4 * knock(PLASTIC, 270, 0.15)))


@sound("2broom-sweep", window=0.6)
def broom():
    def sweep(seconds, pitch):
        return textured(stroke(seconds, pitch, 0.3, 2.0), 0.6 * grains(seconds, 800, 2000, 6000))

    return mix(sweep(0.3, 2100), (0.33, 0.6 * sweep(0.24, 1600)))


@sound("03_cloth-rub", EFFECT - 1, window=0.3)
def duster():
    return rubbing(0.29, 1, 1250, 0.3)


@sound("cloth-rub-hands", EFFECT - 1, window=1)
def drying_cloth():
    return rubbing(0.96, 4, 950, 0.45)


@sound("NFI_towel", EFFECT - 1, window=0.71)
def damp_cloth():
    return textured(rubbing(0.69, 2, 1350, 0.3, 1.2), 0.35 * bubbles(0.69, 50, 1200, 3000))


@sound("Brush", window=0.68)
def scrubbing_brush():
    return textured(rubbing(0.66, 4, 1700, 0.55), grains(0.66, 600, 1200, 4500))


@sound("3_brush", window=1)
def wall_brush():
    return textured(rubbing(0.96, 3, 1400, 0.5, 1.2), 0.9 * grains(0.96, 350, 800, 3600))


@sound("2_glass-wipe", EFFECT - 1, window=0.6)
def glass_squeaks():
    return mix(
        0.25 * rubbing(0.56, 2, 1500, 0.2),
        (0.03, squeak(0.19, 850, 1200, 1280)),
        (0.31, 0.8 * squeak(0.18, 1150, 1000, 800)),
    )


@sound("1_spray", EFFECT - 2, window=0.6)
def trigger_spray():
    return mix(2 * knock(PLASTIC, 700, 0.04), (0.03, hiss(0.36, 2000, 6000)), (0.42, knock(PLASTIC, 900, 0.03)))


@sound("2.Spray", EFFECT - 2, window=0.5)
def spray_can():
    return hiss(0.44, 2600, 6500) + 0.4 * hiss(0.44, 900, 2000)


@sound("blower", EFFECT - 2, window=0.71)
def hand_cleaner():
    air = swept(0.7, (1100, 1400, 1400, 1300), 1.4)
    return faded(air + 0.9 * motor(0.7, (225, 250, 250, 245), 2200), 0.04, 0.06)


@sound("vacuum cleaner", EFFECT - 1, window=1)
def vacuum_cleaner():
    suction = swept(0.99, (600, 1000, 700), 1.8) + 0.3 * grains(0.99, 50, 1500, 4000)
    return faded(suction + 1.1 * motor(0.99, (125, 150, 152, 135), 1300), 0.06, 0.12)


@sound("glue")
def glue():
    return mix(squelch(0.5, 900, 420, 380, 650), (0.46, 2 * bubble(300, 0.13, 2.2)))


@sound("WMDoor")
def machine_door():
    return mix(0.5 * knock(METAL, 950, 0.05, 1), (0.07, thud(130, 0.25)), (0.07, knock(PLASTIC, 340, 0.16, 0.6)))


@sound("WM_add_powder", EFFECT - 2, window=1)
def washing_powder():
    return repeated(lambda: shaped(grains(0.42, 700, 700, 4200), 0, 1, 0.7, 0.3, 0), 3, 0.27)


@sound("washing_machine1", EFFECT - 1, window=6)
def washing_machine():
    drum = motor(5.9, (45, 75, 82, 85, 100, 110, 50), 600) * pulsing(5.9, (2, 4, 6, 3), 0.35)
    water = running_water(5.9, 280, 1300) + 0.6 * bubbles(5.9, 25, 180, 450)
    return faded(0.7 * drum + water * pulsing(5.9, (1, 1.4, 2, 1.2), 0.85), 0.3, 0.8)


@sound("Clothiron", EFFECT - 2, window=1)
def iron_glides():
    steam = noise(0.6, 2200, 5500) * flutter(0.6, 40, 0.2)
    return mix(rubbing(0.96, 2, 650, 0.12), (0.2, 0.6 * shaped(steam, 0, 1, 0.6, 0.2, 0)))
