"""The recorded sources of a layer: instruments and effects of the FluidR3 sound fonts, played by FluidSynth."""

import subprocess
import tempfile
from functools import lru_cache, partial
from pathlib import Path

import numpy as np

import dsp
import midi
from line import midi_key
from paths import SOUND_FONTS

BEND_RANGE = 24
BENDS_PER_SECOND = 200

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13, "chimes": 14,
    "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "stab": 55, "trumpet": 56,
    "tuba": 58, "muted": 59, "brass": 61, "bassoon": 70, "clarinet": 71, "flute": 73, "recorder": 74, "kalimba": 108,
    "woodblock": 115,
}

# Bank and program. Middle C plays each as it was recorded.
RECORDINGS = {
    "dog": (1, 123), "bird": (0, 123), "bird2": (3, 123), "phonebell": (1, 124), "hinge": (2, 124), "slam": (3, 124),
    "windchimes": (5, 124), "engine": (1, 125), "skid": (2, 125), "carpass": (3, 125), "applause": (0, 126),
    "laugh": (1, 126), "punch": (3, 126), "footstep": (5, 126), "gunshot": (0, 127), "explosion": (3, 127),
    "surf": (0, 122),
}

# Keys of the standard drum kit.
DRUMS = {"snare": 38, "clap": 39, "crash": 49, "vibraslap": 58, "triangle": 81, "belltree": 84}


@lru_cache(maxsize=8)
def perform(midi_file):
    """The dry stereo sound of a MIDI file's bytes."""
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder, "in.mid"), Path(folder, "out.raw")
        score.write_bytes(midi_file)
        options = f"-niq -R0 -C0 -r{dsp.RATE} -T raw -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0"
        command = ["fluidsynth", *options.split(), "-F", sound, *SOUND_FONTS, score]
        subprocess.run(command, check=True, capture_output=True)
        return np.fromfile(sound, np.float32).reshape(-1, 2).astype(float)


def _notes(take, default_key):
    """Yields (start, end, key) for `play`: steps apart by commas, chords joined by +, - for a rest."""
    if "play" not in take.line:
        yield 0, take.seconds, default_key
        return
    steps, step = take.line.text("play").split(","), take.line.number("step", 0.1)
    hold = take.line.number("hold", take.seconds)
    for index, chord in enumerate(steps):
        end = take.seconds if index == len(steps) - 1 else index * step + hold
        yield from ((index * step, end, midi_key(note)) for note in chord.split("+") if note != "-")


def _played(channel, bank, program, default_key, take):
    events = [(0, message) for message in midi.set_up(channel, bank, program, BEND_RANGE)]
    bend = take.curve("bend", 0) + take.semitones
    events += [
        (index / dsp.RATE, midi.bend(channel, bend[index] / BEND_RANGE))
        for index in range(0, take.count, dsp.RATE // BENDS_PER_SECOND)
    ]
    for start, end, key in _notes(take, default_key):
        events += [(start, midi.note(channel, key, 105)), (end, midi.note(channel, key, 0))]
    sound = perform(midi.sequence(events)).mean(axis=1)
    onset = np.argmax(np.abs(sound) > 0.01 * np.abs(sound).max())
    return dsp.resized(sound[onset:], take.count)


SOURCES = {
    **{name: (partial(_played, 0, 0, program, 60), "ring") for name, program in INSTRUMENTS.items()},
    **{name: (partial(_played, 0, *preset, 60), "ring") for name, preset in RECORDINGS.items()},
    **{name: (partial(_played, midi.DRUM_CHANNEL, 0, 0, key), "ring") for name, key in DRUMS.items()},
}
