"""Buttons, picking up and putting down, panels and rewards.

Some levels stop all effects when the finger lifts, so whatever answers a touch is very short.
"""

from catalogue import EFFECT, sound
from dsp import between, cut, mix, reverberant, shaped
from foley import PLASTIC, WOOD, bubble, burst, grains, knock, stroke, thud, whoosh
from instruments import CELESTA, GLOCKENSPIEL, HARP, MARIMBA, MUSIC_BOX, VIBRAPHONE, phrase


def shimmering(notes, seconds):
    return cut(reverberant(notes, 0.9, 0.3), seconds, fade=0.5 * seconds)


@sound("tap", window=0.12)
def tap():
    return knock(WOOD, 820, 0.1)


@sound("Tap button", window=0.2)
def tap_button():
    return mix(bubble(520, 0.16, 2), 0.4 * knock(WOOD, 1040, 0.05))


@sound("Other button")
def other_button():
    return cut(phrase(MARIMBA, "g c'", 0.06), 0.28, fade=0.15)


@sound("tool_pick_up", window=0.12)
def pick_up():
    return mix(bubble(430, 0.11, 3), 0.15 * burst(0.02, 1200, 4000))


@sound("toolPickup", window=0.2)
def pick_up_tool():
    return mix(0.6 * knock(PLASTIC, 600, 0.06), (0.035, bubble(700, 0.12, 1.8)))


@sound("put", window=0.2)
def put_down():
    return mix(thud(240, 0.16), 0.6 * knock(WOOD, 410, 0.11, 0.15))


@sound("Tool Entry & Exit", EFFECT - 2, window=0.5)
def tool_slides():
    return whoosh(0.28, 600, 1700, 1000)


@sound("TV_Move")
def slides_into_place():
    return mix(0.25 * whoosh(0.24, 1300, 800, 500), (0.2, knock(WOOD, 520, 0.16, 0.15)))


@sound("Panel Entry")
def panel_enters():
    return cut(mix(0.1 * whoosh(0.4, 400, 900, 2000), phrase(HARP, "G c e g", 0.06)), 0.6, 0.3)


@sound("Panel Exit")
def panel_leaves():
    return cut(mix(0.1 * whoosh(0.4, 2000, 900, 400), phrase(HARP, "g e c G", 0.06)), 0.6, 0.3)


@sound("Book Open", window=0.5)
def page_turns():
    paper = stroke(0.32, 2200, 0.5) + 0.6 * shaped(grains(0.32, 120, 1200, 5000), 0, 1, 0.4, 0)
    return mix(paper, (0.3, 2.5 * thud(170, 0.12)))


@sound("clap_02", window=0.6)
def two_claps():
    def clap(pitch):
        slaps = ((between(0, 0.012), burst(0.03, pitch, 3 * pitch)) for _ in range(3))
        return mix(*slaps, (0.008, burst(0.09, 0.7 * pitch, 1.5 * pitch)))

    return reverberant(mix(clap(1100), (0.3, 0.85 * clap(980))), 0.18, 0.3)


@sound("Sparkle 1")
def sparkle_rising():
    return shimmering(phrase(CELESTA, "c e g c' e'", 0.055), 1.0)


@sound("Sparkle 2")
def sparkle_skipping():
    return shimmering(phrase(MUSIC_BOX, "g d' a e'", 0.07), 1.0)


@sound("Sparkle 3")
def sparkle_harp():
    return shimmering(phrase(HARP, "c d e g a c' d'", 0.04), 0.9)


@sound("Sparkle 4")
def sparkle_chime():
    return shimmering(phrase(VIBRAPHONE, "a f a [c'f']", 0.07), 1.0)


@sound("particle 1")
def step_done():
    bells = mix(phrase(CELESTA, "g c' [e'c']2", 0.085), 0.25 * phrase(GLOCKENSPIEL, "G c e2", 0.085))
    return shimmering(mix(0.5 * bubble(500, 0.08, 2), bells), 1.1)


@sound("particle 2", EFFECT + 1)
def level_done():
    tune = "G c e g2 e g2 a2 b2 [egc']8"
    chords = "[C,G,E]8 [F,CA]2 [G,DB]2 [C,G,Ec]8"
    band = mix(phrase(CELESTA, tune, 0.1), 0.7 * phrase(MARIMBA, tune, 0.1), 0.7 * phrase(HARP, chords, 0.1))
    return shimmering(mix(band, (1.35, 0.2 * phrase(GLOCKENSPIEL, "c e g c' g c'", 0.07))), 2.8)
