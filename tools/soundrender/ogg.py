"""Ogg Vorbis files."""

import struct
import subprocess

import numpy as np

from dsp import RATE

QUALITY = 4
FULL_SCALE = 32767


def _piped(command, data):
    return subprocess.run(command.split(), input=data, capture_output=True, check=True).stdout


def encode(sound):
    """The fixed serial number makes the same sound the same bytes."""
    pcm = np.round(sound * FULL_SCALE).astype("<i2").tobytes()
    return _piped(f"oggenc -Q -r -C {sound.ndim} -R {RATE} -q {QUALITY} --serial 1 -", pcm)


def peak(data):
    return np.abs(np.frombuffer(_piped("oggdec -Q -R -o - -", data), "<i2") / FULL_SCALE).max()


def seconds(data):
    """The last page's header holds the number of samples."""
    return struct.unpack_from("<q", data, data.rindex(b"OggS\0") + 6)[0] / RATE
