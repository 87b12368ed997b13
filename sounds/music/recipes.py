"""The two music loops. Each score ends with a bar of rest, in which its last notes ring out."""

from pathlib import Path

from catalogue import MUSIC, sound
from dsp import folded, reverberant
from instruments import perform


def loop(score, beats, tempo):
    band = perform(Path(__file__).with_name(score).read_text())
    return folded(reverberant(band, 1.6, 0.3), beats * 60 / tempo)


@sound("MAIN  SCREEN", MUSIC + 2, looped=True)
def title():
    return loop("title.abc", beats=24 * 4, tempo=105)


@sound("level screen", MUSIC, looped=True)
def levels():
    return loop("levels.abc", beats=48 * 3, tempo=108)
