"""The last steps of every sound, as its `mix` line asks: room, length or loop, level and lead-in."""

import numpy as np

import dsp

# Loudness in LUFS, and the highest peak, once the game has applied the sound's volume.
EFFECT_LOUDNESS = -16
LOOP_LOUDNESS = -22
PLAYED_CEILING = 0.75
# The highest peak in a file; the rest is room for the encoder's overshoot.
FILE_CEILING = 0.85
# A sound so spiky that it needs more limiting than this, in dB, is left quieter instead.
MOST_LIMITING = 6
TAIL_FLOOR = -54


def _trimmed(sound):
    level = np.sqrt(dsp.power(sound, 0.01))
    return sound[: np.flatnonzero(level > level.max() * dsp.gain(TAIL_FLOOR))[-1] + 1]


def _levelled(sound, loudness, target, mix):
    volume = mix.number("volume", 1)
    ceiling = min(FILE_CEILING, PLAYED_CEILING / volume)
    wanted = dsp.gain(target + mix.number("db", 0) - loudness) / volume
    allowed = ceiling * dsp.gain(MOST_LIMITING) / np.abs(sound).max()
    return dsp.limited(sound * min(wanted, allowed), ceiling)


def finish(sound, mix, rng, period=None):
    """With a `period` in seconds the sound is made a loop, whose end joins its `start`."""
    if "room" in mix:
        sound = dsp.reverberated(sound, rng, mix.number("room"), mix.number("decay", 0.5))
    sound = dsp.filtered(sound, "hp", 35)
    start = dsp.samples(mix.number("start", 0))
    if period:
        sound = dsp.folded(sound, dsp.samples(period))
        sound = _levelled(sound, dsp.mean_loudness(sound), LOOP_LOUDNESS, mix)
        # The loop's own end as the lead-in gives the encoder the same run-up on both sides of the seam.
        lead_in = dsp.faded(sound[len(sound) - start :], start / dsp.RATE / 2, 0)
    else:
        sound = dsp.resized(sound, dsp.samples(mix.number("length"))) if "length" in mix else _trimmed(sound)
        sound = dsp.faded(_levelled(sound, dsp.peak_loudness(sound), EFFECT_LOUDNESS, mix), 0, 0.015)
        lead_in = np.zeros(start)
    mix.reject_unread()
    return np.concatenate([lead_in, sound])
