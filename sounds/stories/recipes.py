"""The story book's rhymes: the W: lines of each score, spoken over its tune on a music box."""

from pathlib import Path

from catalogue import VOICE, sound
from dsp import mix, reverberant, unit
from instruments import perform
from speech import narrate

ACCOMPANIMENT = 0.25  # 12 dB under the voice


def rhyme(score, line_seconds):
    """The tune's introduction lasts as long as one line."""
    abc = Path(__file__).with_name(score).read_text()
    lines = [line.removeprefix("W:") for line in abc.splitlines() if line.startswith("W:")]
    spoken = (
        (number * line_seconds, unit(narrate(line, "story", line_seconds - 0.1, pace=0.8)))
        for number, line in enumerate(lines, 1)
    )
    music_box = unit(reverberant(perform(abc).mean(axis=1), 1.2, 0.3))
    return mix(ACCOMPANIMENT * music_box, *spoken)


@sound("baba black sheep NEW EDIT", VOICE)
def black_sheep():
    return rhyme("black_sheep.abc", line_seconds=4 * 60 / 120)


@sound("Little TeaPot", VOICE)
def teapot():
    return rhyme("teapot.abc", line_seconds=4 * 60 / 84)


@sound("Jack And Jill", VOICE)
def jack_and_jill():
    return rhyme("jack_and_jill.abc", line_seconds=4 * 60 / 100)
