"""Turns one line of a recipe into sound: a source, then filters, envelope and repeats."""

from dataclasses import dataclass

import numpy as np

import dsp
import sampler
import synth
from line import Line, SourceError, curve, look_up, number

SOURCES = {**synth.SOURCES, **sampler.SOURCES}

ENVELOPES = {
    "hit": "1,.55@.08,.25@.2,.08@.4,.02@.65,0",
    "fall": "1,.55,.25,.08,0",
    "puff": "0,1@.12,.5@.35,.15@.65,0",
    "swell": "0,.25,.75,1,.75,.25,0",
    "rise": "0,.08,.25,.55,1@.92,0",
    "hold": "0,1@.06,.9@.7,0",
    "ring": "1,1@.6,.3@.82,0",
    "flat": "1",
}
BED_OVERLAP = 0.5
BODY_SHARPNESS = 12


@dataclass
class Take:
    """One sounding of a layer, `semitones` away from its written pitch."""

    line: Line
    seconds: float
    semitones: float
    rng: np.random.Generator

    @property
    def count(self):
        return dsp.samples(self.seconds)

    def curve(self, key, default=None):
        return self.line.curve(key, self.count, default)

    def hertz(self, key):
        """A frequency curve, which glides evenly in pitch."""
        octaves = curve(self.line.text(key), self.count, lambda text: np.log2(number(text)))
        return 2 ** (octaves + self.semitones / 12)


def _coloured(take, sound):
    line = take.line
    if "body" in line:
        shift = 2 ** (take.semitones / 12)
        sound = sum(dsp.filtered(sound, "bp", hertz * shift, BODY_SHARPNESS) for hertz in line.numbers("body"))
    if "drive" in line:
        sound = np.tanh(line.number("drive") * sound / np.abs(sound).max())
    if "bp" in line:
        # Twice, because one band-pass leaves so much hiss beside the band that all noises sound alike.
        for _ in range(2):
            sound = dsp.filtered(sound, "bp", take.hertz("bp"), line.number("q", 1))
    for kind in ("lp", "hp"):
        if kind in line:
            sound = dsp.filtered(sound, kind, take.hertz(kind))
    return sound


def _envelope(take, default):
    name = take.line.text("env", default)
    if name == "bed":
        level = np.sqrt(dsp.faded(np.ones(take.count), BED_OVERLAP, BED_OVERLAP))
    else:
        level = curve(ENVELOPES.get(name, name), take.count)
    if "am" in take.line:
        level *= 1 - take.curve("depth", 1) * np.sin(np.pi * dsp.cycles(take.curve("am"))) ** 2
    if "flutter" in take.line:
        level *= dsp.gain(take.curve("depth", 1) * 10 * dsp.wander(take.rng, take.count, take.line.number("flutter")))
    return level


def _sounded(take):
    source, envelope = look_up(SOURCES, take.line.words[0], "source")
    sound = dsp.faded(_coloured(take, source(take)) * _envelope(take, envelope), 0.0004, 0.004)
    strength = np.sqrt(dsp.power(sound, 0.03).max())
    if strength < dsp.SILENCE:
        raise SourceError(f"'{' '.join(take.line.words)}' is silent")
    return sound / strength


def _start_times(line):
    times = int(line.number("times", 1))
    gaps = line.curve("every", times - 1) if times > 1 else []
    return [start + offset for start in line.numbers("at", 0) for offset in np.cumsum([0, *gaps])]


def render(line, rng):
    """Every layer comes out equally strong, so that `db` alone sets the balance."""
    if len(line.words) != 2:
        raise SourceError(f"'{' '.join(line.words)}' should be a source and its length in seconds")
    starts = _start_times(line)
    levels, steps = line.curve("db", len(starts), 0), line.numbers("steps", 0)
    vary, loose = line.number("vary", 0), line.number("loose", 0)
    placed = []
    for index, start in enumerate(starts):
        semitones = steps[index % len(steps)] + rng.uniform(-vary, vary)
        sound = _sounded(Take(line, number(line.words[1]), semitones, rng))
        level = levels[index] - rng.uniform(0, min(6, 2 * vary))
        placed.append((dsp.samples(start + (rng.uniform(0, loose) if index else 0)), sound * dsp.gain(level)))
    line.reject_unread()
    return dsp.overlaid(placed)
