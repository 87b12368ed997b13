"""Renders the sounds under sounds/ and prints the length, loudness and peak of each MP3."""

import argparse
import fnmatch
import multiprocessing
import shutil
import sys
import tempfile
from pathlib import Path

import catalogue
import dsp
import hearing
import mastering

ROOT = Path(__file__).resolve().parents[2] / "sounds"


def render(name):
    """Returns a line for the report and the sound's faults. A faulty sound is not written."""
    sound = catalogue.SOUNDS[name]
    dsp.reseed(name)
    samples = mastering.master(sound.make(), sound.loudness, sound.looped)
    with tempfile.TemporaryDirectory() as scratch:
        encoded = Path(scratch) / "sound.mp3"
        mastering.encode(samples, encoded)
        decoded = mastering.decode(encoded)
        faults = mastering.faults(decoded, sound.window, sound.looped)
        if not faults:
            shutil.copyfile(encoded, sound.path)
    window = f"of {sound.window:.2f}" if sound.window else ""
    line = (
        f"{dsp.duration(decoded):6.2f} s {window:8}{mastering.loudness(decoded):6.1f} LUFS "
        f"{mastering.peak(decoded):6.1f} dBFS  {sound.path.relative_to(ROOT)}"
    )
    return line, faults


def main():
    parser = argparse.ArgumentParser(prog="render", description=__doc__)
    parser.add_argument("pattern", nargs="*", help="part of a path under sounds/ (default: all)")
    parser.add_argument("-j", "--jobs", type=int, help="sounds rendered at once")
    parser.add_argument(
        "--hear", action="store_true", help="render nothing: print what a speech recogniser makes of the voice lines"
    )
    arguments = parser.parse_args()
    patterns = [f"*{pattern}*" for pattern in arguments.pattern or [""]]
    if arguments.hear:
        return hear(patterns, arguments.jobs)

    catalogue.load(ROOT)
    names = [
        name
        for name, sound in catalogue.SOUNDS.items()
        if any(fnmatch.fnmatch(str(sound.path.relative_to(ROOT)), p) for p in patterns)
    ]
    if not names:
        parser.error("no sound matches")

    failed = 0
    with multiprocessing.get_context("fork").Pool(arguments.jobs) as pool:
        for line, faults in pool.imap(render, names):
            print(line, *(f"FAILED: {fault}" for fault in faults), sep="  ", flush=True)
            failed += bool(faults)
    print(f"{len(names) - failed} rendered, {failed} failed")
    return 1 if failed else 0


def hear(patterns, jobs):
    lines = [
        line
        for line in hearing.lines(ROOT)
        if any(fnmatch.fnmatch(str(line[0].relative_to(ROOT)), p) for p in patterns)
    ]
    if not lines:
        sys.exit("render: no voice line matches")
    print("versions heard as written, share of the words heard in the line as it is, what was heard")
    exact = 0
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        for report, as_written in pool.imap(hearing.hear, lines):
            print(report, flush=True)
            exact += as_written
    print(f"{exact} of {len(lines)} lines heard as written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
