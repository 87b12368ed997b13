"""The story book's rhymes: the W: lines of each score, spoken over its tune on a music box."""

from pathlib import Path

from catalogue import VOICE, sound
from dsp import ducked, duration, mix, reverberant, unit
from instruments import perform
from speech import narrate

# The music box's level against the voice: alone, and while she speaks.
ALONE = 0.35
UNDER_WORDS = 0.11


def rhyme(score, line_seconds):
    """The tune's introduction lasts as long as one line."""
    abc = Path(__file__).with_name(score).read_text()
    lines = [line.removeprefix("W:") for line in abc.splitlines() if line.startswith("W:")]
    spoken = [
        (number * line_seconds, unit(narrate(line, "story", line_seconds - 0.1, pace=0.85)))
        for number, line in enumerate(lines, 1)
    ]
    music_box = unit(reverberant(perform(abc).mean(axis=1), 1.2, 0.3))
    words = [(start, duration(voice)) for start, voice in spoken]
    return mix(ALONE * ducked(music_box, words, UNDER_WORDS / ALONE), *spoken)


@sound("baba black sheep NEW EDIT", VOICE)
def black_sheep():
    return rhyme("black_sheep.abc", line_seconds=4 * 60 / 120)


@sound("Little TeaPot", VOICE)
def teapot():
    return rhyme("teapot.abc", line_seconds=4 * 60 / 84)


@sound("Jack And Jill", VOICE)
def jack_and_jill():
    return rhyme("jack_and_jill.abc", line_seconds=4 * 60 / 100)
