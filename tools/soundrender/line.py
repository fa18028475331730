"""One line of a recipe: a few bare words, then options written key=value."""

import re

import numpy as np

NOTE = re.compile(r"([A-G])([#b]?)(\d)")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}


class SourceError(Exception):
    """A fault in a recipe or a score."""


def look_up(table, name, kind):
    if name not in table:
        raise SourceError(f"unknown {kind} '{name}' (known: {', '.join(table)})")
    return table[name]


def midi_key(text):
    """'C4' is 60."""
    note = NOTE.fullmatch(text)
    if not note:
        raise SourceError(f"'{text}' is not a note")
    return SEMITONES[note[1]] + SEMITONES[note[2]] + 12 * (int(note[3]) + 1)


def number(text):
    """A plain number, or a note name as its frequency."""
    if NOTE.fullmatch(text):
        return 440 * 2 ** ((midi_key(text) - 69) / 12)
    try:
        return float(text)
    except ValueError:
        raise SourceError(f"'{text}' is not a number") from None


def curve(text, count, value=number):
    """Samples 'a,b@.2,c' at `count` places. Points are evenly spaced between those pinned with @ (0 to 1)."""
    points = [point.partition("@") for point in text.split(",")]
    pinned = {0: 0.0, len(points) - 1: 1.0}
    pinned.update({index: number(place) for index, (_, _, place) in enumerate(points) if place})
    places = np.interp(range(len(points)), *zip(*sorted(pinned.items())))
    return np.interp(np.linspace(0, 1, count), places, [value(level) for level, _, _ in points])


class Line:
    """Remembers which options were read, so that a misspelt one is reported instead of ignored."""

    def __init__(self, text):
        self.words = [word for word in text.split() if "=" not in word]
        self._options = dict(word.split("=", 1) for word in text.split() if "=" in word)
        self._unread = set(self._options)

    def __contains__(self, key):
        return key in self._options

    def text(self, key, default=None):
        self._unread.discard(key)
        if key not in self and default is None:
            raise SourceError(f"'{' '.join(self.words)}' needs {key}=")
        return self._options.get(key, str(default))

    def number(self, key, default=None):
        return number(self.text(key, default))

    def numbers(self, key, default=None):
        return [number(part) for part in self.text(key, default).split(",")]

    def curve(self, key, count, default=None):
        return curve(self.text(key, default), count)

    def reject_unread(self):
        if self._unread:
            raise SourceError(f"'{' '.join(self.words)}' has no use for {', '.join(sorted(self._unread))}")
