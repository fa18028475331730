"""Finds the sources, renders them to files and keeps the guide's catalogue up to date."""

import itertools
import multiprocessing
import zlib

import numpy as np

import effect
import ogg
from line import SourceError
from paths import GUIDE, LIBRARY, SOURCES
from score import Score

CATALOGUE_MARK = "<!-- The renderer writes everything below this line. -->\n"


def load():
    """Every sound by name."""
    effects = [sound for path in sorted(SOURCES.glob("*.yaml")) for sound in effect.load(path)]
    sounds = {}
    for sound in effects + [Score(path) for path in sorted(SOURCES.glob("music/*.abc"))]:
        if sounds.setdefault(sound.name, sound) is not sound:
            raise SourceError(f"{sound.name} is in both {sounds[sound.name].path.name} and {sound.path.name}")
    return sounds


def _file(sound):
    return LIBRARY / f"{sound.name}.ogg"


def _render_one(sound):
    """Returns what went wrong, if anything; the old file is then left as it was."""
    try:
        # Seeded by name, so that a sound changes only when its own source does.
        data = ogg.encode(sound.render(np.random.default_rng(zlib.crc32(sound.name.encode()))))
        if ogg.peak(data) * max(1, sound.mix.number("volume", 1)) >= 1:
            raise SourceError("clips once encoded; lower its db")
    except SourceError as error:
        return f"{sound.path.name}: {sound.name}: {error}"
    if not _file(sound).exists() or _file(sound).read_bytes() != data:
        _file(sound).write_bytes(data)
        print(f"{sound.name}: {ogg.seconds(data):.2f} s", flush=True)
    return None


def _write_catalogue(sounds):
    lines = []
    for group, members in itertools.groupby(sounds, key=lambda sound: sound.group):
        lines += ["", f"### {group.capitalize()}", "", "| Name | Seconds | Sounds like |", "|---|--:|---|"]
        lines += [
            f"| {sound.name} | {ogg.seconds(_file(sound).read_bytes()):.2f} | {sound.about} |"
            for sound in members
            if _file(sound).exists()
        ]
    guide = GUIDE.read_text(encoding="utf-8").partition(CATALOGUE_MARK)[0]
    GUIDE.write_text(guide + CATALOGUE_MARK + "\n".join(lines) + "\n", encoding="utf-8")


def render(names, jobs):
    """Renders the named sounds, or all of them, and returns a message for each that failed."""
    sounds = load()
    if unknown := [name for name in names if name not in sounds]:
        raise SourceError(f"no source for {', '.join(unknown)}")
    with multiprocessing.Pool(jobs) as pool:
        results = pool.map(_render_one, [sounds[name] for name in names or sounds], chunksize=1)
    _write_catalogue(sounds.values())
    return [failure for failure in results if failure]
