"""Signal processing. A signal is an array of samples, with one column per channel when it is stereo."""

import numpy as np
from scipy import ndimage, signal

RATE = 44100
SWEEP_BLOCK = 32
SILENCE = 1e-12


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(amplitude + SILENCE)


def cycles(hertz):
    """The running phase, in cycles, of a frequency curve."""
    return (np.cumsum(hertz) - hertz[0]) / RATE


def per_sample(values, sound):
    """Shapes one value per sample so that it multiplies every channel of `sound`."""
    return values if sound.ndim == 1 else values[:, None]


def resized(sound, count):
    """Cut, or padded with silence, to `count` samples."""
    result = np.zeros((count, *sound.shape[1:]))
    result[: len(sound)] = sound[:count]
    return result


def overlaid(placed):
    """The sum of (first sample, signal) pairs."""
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def faded(sound, fade_in, fade_out):
    index = np.arange(len(sound))
    ramp = np.minimum(1, index / max(1, samples(fade_in))) * np.minimum(1, index[::-1] / max(1, samples(fade_out)))
    return sound * per_sample(ramp, sound)


def folded(sound, period):
    """Wraps what rings on past `period` round to the beginning, so that the end leads into the start."""
    laps = -(-len(sound) // period)
    return resized(sound, laps * period).reshape(laps, period, *sound.shape[1:]).sum(axis=0)


def wander(rng, count, hertz):
    """A smooth random curve, roughly within -1 to 1, that turns about `hertz` times a second."""
    place = np.arange(count) * hertz / RATE
    knots = rng.uniform(-1, 1, int(place[-1]) + 2)
    return np.interp(np.floor(place) + (1 - np.cos(np.pi * (place % 1))) / 2, range(len(knots)), knots)


def _biquad(kind, hertz, q):
    omega = 2 * np.pi * min(hertz, 0.45 * RATE) / RATE
    alpha, cosine = np.sin(omega) / (2 * q), np.cos(omega)
    zeros = {
        "lp": [(1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2],
        "hp": [(1 + cosine) / 2, -1 - cosine, (1 + cosine) / 2],
        "bp": [alpha, 0, -alpha],
    }
    return zeros[kind], [1 + alpha, -2 * cosine, 1 - alpha]


def filtered(sound, kind, hertz, q=0.707):
    """A two-pole low-pass ('lp'), high-pass ('hp') or band-pass ('bp'); `hertz` is a number or a curve."""
    if np.ptp(hertz) == 0:
        return signal.lfilter(*_biquad(kind, np.max(hertz), q), sound, axis=0)
    result, state = np.empty_like(sound), np.zeros(2)
    for start in range(0, len(sound), SWEEP_BLOCK):
        block = slice(start, start + SWEEP_BLOCK)
        result[block], state = signal.lfilter(*_biquad(kind, hertz[start], q), sound[block], zi=state)
    return result


def _room_response(rng, seconds):
    time = np.arange(samples(seconds)) / RATE
    hiss = filtered(rng.standard_normal(len(time)), "hp", 180)
    dark, bright = filtered(hiss, "lp", 2200), filtered(hiss, "lp", 7000)
    response = (dark + 0.5 * bright * gain(-60 * time / seconds)) * gain(-60 * time / seconds)
    response *= np.clip((time - 0.008) / 0.015, 0, 1)
    # Unit gain in the middle of the spectrum, where nearly all of a sound's energy is.
    spectrum = np.abs(np.fft.rfft(response))
    return response / np.sqrt(np.mean(spectrum[: round(2000 * seconds)] ** 2))


def reverberated(sound, rng, wet, seconds):
    """Adds a room that dies away in `seconds`, different in each channel."""
    if sound.ndim == 2:
        return np.stack([reverberated(channel, rng, wet, seconds) for channel in sound.T], axis=1)
    room = signal.fftconvolve(sound, _room_response(rng, seconds))
    return resized(sound, len(room)) + wet * room


def power(sound, window):
    """Mean square over a sliding window of seconds, summed over the channels."""
    squares = sound**2 if sound.ndim == 1 else (sound**2).sum(axis=1)
    return np.maximum(0, ndimage.uniform_filter1d(squares, samples(window), mode="constant"))


def _as_heard(sound):
    """The K-weighting of loudness meters: little bass, and 4 dB more treble."""
    shelved = signal.lfilter([1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], sound, axis=0)
    return filtered(shelved, "hp", 60, 0.5)


def peak_loudness(sound):
    """The loudest 150 ms, in LUFS: how loud a short effect seems."""
    return decibels(np.sqrt(power(_as_heard(sound), 0.15).max())) - 0.7


def mean_loudness(sound):
    """The loudness in LUFS of a long sound, leaving out its rests."""
    momentary = power(_as_heard(sound), 0.4)
    return decibels(np.sqrt(momentary[momentary > momentary.mean() / 10].mean())) - 0.7


def limited(sound, ceiling):
    """Turns peaks down to `ceiling` smoothly. The gain wraps round the ends, which keeps a loop's seam whole."""
    peaks = np.abs(sound) if sound.ndim == 1 else np.abs(sound).max(axis=1)
    reach = samples(0.002 if sound.ndim == 1 else 0.015)
    allowed = ndimage.minimum_filter1d(ceiling / np.maximum(peaks, ceiling), 2 * reach + 1, mode="wrap")
    return sound * per_sample(ndimage.uniform_filter1d(allowed, 2 * reach + 1, mode="wrap"), sound)
