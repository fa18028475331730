"""The synthesised sources of a layer. Each takes a Take and returns `take.count` samples."""

from functools import partial

import numpy as np
from scipy import signal

import dsp
from dsp import RATE
from line import curve, look_up

# The first three formants of a grown man; `size` scales them to other throats.
VOWELS = {
    "a": (780, 1220, 2600),
    "i": (290, 2250, 3000),
    "u": (330, 1150, 2300),
    "e": (490, 1880, 2550),
    "o": (470, 800, 2550),
    "n": (250, 1000, 2200),
}
FORMANT_SHARPNESS = (5, 9, 12)

# The partials of a struck thing as multiples of its pitch, how much sooner the high ones die, and the strike's noise.
MATERIALS = {
    "wood": ((1, 1.58, 2.31, 3.22, 4.4, 5.9), 0.7, 0.9),
    "plastic": ((1, 1.37, 1.93, 2.52, 3.35, 4.6, 6.1), 0.3, 1.4),
    "skin": ((1, 1.59, 2.14, 2.3, 2.65, 2.92, 3.5), 1.0, 0.5),
    "tin": ((1, 1.19, 1.47, 1.83, 2.21, 2.74, 3.11, 3.79, 4.52, 5.43, 6.71, 8.2, 9.9), 0.4, 1.2),
    "metal": ((1, 1.007, 1.72, 2.76, 2.79, 4.07, 5.4, 6.9, 8.93), 0.35, 0.7),
    "glass": ((1, 1.004, 2.32, 4.25, 6.63), 0.6, 0.3),
    "bowl": ((1, 1.0025, 2.71, 2.716, 5.15, 8.2), 0.7, 0.1),
}


def _pitch(take):
    semitones = take.curve("rough", 0) * dsp.wander(take.rng, take.count, 90)
    if "vib" in take.line:
        semitones += take.curve("wobble", 0.5) * np.sin(2 * np.pi * dsp.cycles(take.curve("vib")))
    return take.hertz("f") * 2 ** (semitones / 12)


def _saw_wave(hertz, offset=0.0):
    """A saw whose jump is rounded over two samples, against aliasing."""
    phase, step = (dsp.cycles(hertz) + offset) % 1, hertz / RATE
    after, before = np.maximum(0, 1 - phase / step), np.maximum(0, 1 - (1 - phase) / step)
    return 2 * phase - 1 + after**2 - before**2


def sine(take):
    angle = 2 * np.pi * dsp.cycles(_pitch(take))
    return np.sin(angle + take.curve("fm", 0) * np.sin(take.line.number("ratio", 1) * angle))


def saw(take):
    return _saw_wave(_pitch(take))


def square(take):
    hertz = _pitch(take)
    return _saw_wave(hertz) - _saw_wave(hertz, 0.5)


def noise(take):
    return take.rng.standard_normal(take.count)


def pink(take):
    return signal.lfilter([0.04992, -0.09599, 0.05061, -0.00441], [1, -2.49496, 2.01727, -0.52219], noise(take))


def _spoken(take, sound):
    vowels, size = take.line.text("vowel"), take.line.number("size", 1)
    for index, sharpness in enumerate(FORMANT_SHARPNESS):
        formant = curve(vowels, take.count, lambda name: look_up(VOWELS, name, "vowel")[index]) / size
        sound = dsp.filtered(sound, "lp", formant, sharpness)
    return dsp.filtered(sound, "lp", 3600 / size, 8)


def voice(take):
    cords = saw(take)
    return _spoken(take, cords + take.curve("breath", 0.1) * noise(take) * (1 + cords) / 2)


def whisper(take):
    return _spoken(take, dsp.filtered(noise(take), "hp", 700))


def creak(take):
    """Two surfaces that stick and slip `f` times a second; give it a `body` to ring."""
    slips = np.diff(np.floor(dsp.cycles(_pitch(take))), prepend=-1)
    return slips * take.rng.uniform(0.5, 1, take.count)


def _ring(hertz, count):
    """A sine that dies away by 60 dB in `count` samples."""
    return np.sin(2 * np.pi * dsp.cycles(hertz)) * dsp.gain(np.linspace(0, -60, count))


def _strike(material, rng, hertz, count):
    partials, damping, contact = MATERIALS[material]
    click = min(count, dsp.samples(0.012))
    knock = dsp.filtered(rng.standard_normal(click), "bp", 3 * hertz, 0.6) * dsp.gain(np.linspace(0, -40, click))
    sound = dsp.resized(contact * 2 * knock, count)
    for ratio in partials:
        if ratio * hertz < 0.4 * RATE:
            length = int(count / ratio**damping)
            sound[:length] += rng.uniform(0.6, 1) / ratio**0.6 * _ring(np.full(length, ratio * hertz), length)
    return sound


def struck(material, take):
    return _strike(material, take.rng, take.hertz("f")[0], take.count)


def _scattered(take, grain):
    """Calls `grain(hertz)` about `rate` times a second, at pitches within `spread` octaves of `f`."""
    starts = np.flatnonzero(take.rng.random(take.count) < take.curve("rate") / RATE)
    centre, spread = take.hertz("f"), take.line.number("spread", 0.7)
    placed = [
        (start, take.rng.uniform(0.35, 1) ** 3 * grain(centre[start] * 2 ** take.rng.uniform(-spread, spread)))
        for start in [0, *starts]
    ]
    return dsp.resized(dsp.overlaid(placed), take.count)


def crackle(take):
    """Tiny snaps: gravel, paper, leaves, fire."""
    count = dsp.samples(take.line.number("grain", 0.006))
    decay = dsp.gain(np.linspace(0, -40, count))
    return _scattered(take, lambda hertz: dsp.filtered(take.rng.standard_normal(count) * decay, "bp", hertz, 2))


def bubbles(take):
    """A bubble rings for some fifty cycles, rising as it nears the surface."""

    def bubble(hertz):
        count = dsp.samples(0.01 + 50 / hertz)
        return dsp.faded(_ring(hertz * np.linspace(1, take.rng.uniform(1.3, 2.4), count), count), 0.001, 0)

    return _scattered(take, bubble)


def pieces(take):
    """Many small things of one material, each ringing for `grain` seconds: shards, coins, pebbles."""
    material, count = take.line.text("of"), dsp.samples(take.line.number("grain", 0.1))
    look_up(MATERIALS, material, "material")
    return _scattered(take, lambda hertz: _strike(material, take.rng, hertz, count))


# Each source with the envelope it has when the layer names none.
SOURCES = {
    **{source.__name__: (source, "hit") for source in (sine, saw, square, noise, pink)},
    **{source.__name__: (source, "hold") for source in (voice, whisper, creak, crackle, bubbles, pieces)},
    **{material: (partial(struck, material), "flat") for material in MATERIALS},
}
