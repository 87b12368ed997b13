"""The two children. The girl's files are named "Baby", the boy's "Boy".

A melody is a list of semitones from the child's own pitch.
"""

from catalogue import CHILD, sound
from dsp import band, filtered, folded, mix, reverberant, shaped, swept
from foley import bubble, grains, thud
from speech import Child

GIRL = Child(pitch=390, formant_scale=1.3)
BOY = Child(pitch=315, formant_scale=1.2)
TODDLER = Child(pitch=355, formant_scale=1.26)  # for sounds that both children share


def giggle(child, word, notes, period):
    """Short breathy syllables that tumble down and fade; the last one lingers."""
    syllables = []
    for i, note in enumerate(notes):
        seconds = period * (1.7 if i == len(notes) - 1 else 0.92)
        voice = child.says(word, seconds, (note, note + 1.5, note - 2), breath=0.12)
        syllables.append((i * period, 0.9**i * voice))
    return mix(*syllables)


def breath(seconds, *pitches):
    return shaped(swept(seconds, pitches, 1.1), 0, 0.7, 1, 0.5, 0)


def whimper(child, top):
    """Two catches of the breath, a drooping wail and a sniff."""
    return mix(
        0.55 * child.says("heh", 0.17, (top - 2, top, top - 3), breath=0.1),
        (0.22, 0.65 * child.says("heh", 0.17, (top - 1, top + 1, top - 2), breath=0.1)),
        (0.46, child.says("wah", 0.85, (top - 3, top + 1, top, top - 2, top - 5), quaver=0.55)),
        (1.42, 0.12 * breath(0.2, 1800, 2800)),
    )


def crying(child):
    """Muffled, since it repeats until the child is fed."""
    return filtered(mix(whimper(child, 3), (1.95, 0.85 * whimper(child, 2))), band(200, 2400))


def eating(child, bites, period):
    def bite(i):
        crunch = 0.15 * shaped(grains(0.09, 300, 900, 3500), 0, 1, 0)
        return mix(crunch, (0.03, 0.8 * child.says("nom", period - 0.07, (1 - i % 2, 2, -2))))

    bitten = ((i * period, bite(i)) for i in range(bites))
    return mix(*bitten, (bites * period + 0.08, child.says("yum", 0.6, (0, 5, 6, 1, -1))))


def drinking(child, throat, period):
    def gulp():
        swallow = mix(2 * thud(throat, 0.09), (0.04, 3 * bubble(1.6 * throat, 0.13, 2.2)))
        return mix(swallow, (0.12, 0.45 * child.says("mmm", 0.17, (-3, -1, -3))))

    gulps = ((i * period, gulp()) for i in range(3))
    return mix(*gulps, (3 * period + 0.08, child.says("ah", 0.55, (4, 3, 0, -3), breath=0.2)))


def sleeping(child, seconds):
    """A slow breath in and a small sigh out."""
    air = 1000 * child.formant_scale
    sigh = child.says("hoo", 1.0, (0, -1, -3, -6), breath=0.35)
    out = mix(0.35 * breath(1.3, air, 0.6 * air), (0.05, 0.7 * sigh))
    return folded(mix((0.05, 0.4 * breath(1.1, air, 1.5 * air)), (1.35, out)), seconds)


@sound("Baby_Smile", CHILD, window=1.41)
def girl_smiles():
    return giggle(GIRL, "hee", (5, 7, 5, 3, 2), 0.15)


@sound("Boy_Smile", CHILD, window=1.41)
def boy_smiles():
    return giggle(BOY, "heh", (6, 5, 3, 1), 0.18)


@sound("Baby_Happy", CHILD, window=1.4)
def girl_cheers():
    return mix(GIRL.says("yay", 0.6, (0, 5, 7, 6, 2)), (0.66, 0.7 * giggle(GIRL, "hee", (6, 4), 0.15)))


@sound("Boy_Happy", CHILD, window=1.4)
def boy_cheers():
    return mix(BOY.says("yay", 0.55, (0, 6, 7, 3, 0)), (0.6, 0.7 * giggle(BOY, "ha", (5, 3, 2), 0.16)))


@sound("Baby_Wear_Cloth", CHILD)
def girl_admires_clothes():
    return GIRL.says("wow", 0.75, (-2, 3, 7, 4, -1))


@sound("Boy_Wear_Cloth", CHILD)
def boy_admires_clothes():
    return BOY.says("tada", 0.8, (1, 1, 7, 7, 6, 4))


@sound("Baby_Wear_Shoes", CHILD)
def girl_admires_shoes():
    return GIRL.says("we", 0.7, (-1, 2, 7, 8, 5))


@sound("Boy_Wear_Shoes", CHILD)
def boy_admires_shoes():
    return mix(BOY.says("woo", 0.26, (0, 3, 4)), (0.27, BOY.says("hoo", 0.5, (8, 9, 7, 2))))


@sound("Baby_cry (2 Time Repeat)", CHILD - 4, window=4.09)
def girl_cries():
    return crying(GIRL)


@sound("Boy_Cry (2 time repeat)", CHILD - 4, window=4.09)
def boy_cries():
    return crying(BOY)


@sound("Baby_Eat", CHILD, window=2.06)
def girl_eats():
    return eating(GIRL, 3, 0.33)


@sound("Boy_Eat", CHILD, window=2.06)
def boy_eats():
    return eating(BOY, 3, 0.39)


@sound("Baby_Drink", CHILD, window=2)
def girl_drinks():
    return drinking(GIRL, 260, 0.38)


@sound("Boy_Drink", CHILD, window=2)
def boy_drinks():
    return drinking(BOY, 205, 0.42)


@sound("Baby_Sleep_step_2", CHILD - 9, looped=True)
def girl_sleeps():
    return sleeping(GIRL, 3.2)


@sound("Boy_Sleep_step_2", CHILD - 9, looped=True)
def boy_sleeps():
    return sleeping(BOY, 3.6)


@sound("baby_laugh_02", CHILD, window=1.5)
def laughs():
    return giggle(TODDLER, "ha", (4, 8, 7, 5, 4, 2, 3), 0.165)


@sound("Girl_Apply_Soap", CHILD - 4, looped=True)
def sings_in_the_bath():
    """Starts with the narrator's line, so there is only a faint giggle until she has finished."""
    tune = (
        (2.0 + i * 0.3, TODDLER.says("la", seconds, (note - 1, note, note, note - 0.5)))
        for i, (note, seconds) in enumerate(((0, 0.28), (2, 0.28), (4, 0.28), (0, 0.5)))
    )
    greeting = (0.02, 0.25 * giggle(TODDLER, "hee", (5, 3), 0.14))
    tickled = (3.8, 0.8 * giggle(TODDLER, "hee", (7, 5, 4, 2), 0.15))
    return folded(reverberant(mix(greeting, *tune, tickled), 0.5, 0.15), 5.5)
