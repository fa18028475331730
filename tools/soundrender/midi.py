"""Just enough of the standard MIDI file format to write a few notes and to take a score apart."""

import struct

DRUM_CHANNEL = 9
END_OF_TRACK = b"\x00\xff\x2f\x00"
SET_TEMPO = b"\xff\x51\x03"
HEADER_SIZE = 14


def set_up(channel, bank, program, bend_range):
    controls = ((0, bank), (101, 0), (100, 0), (6, bend_range))
    return [bytes([0xB0 | channel, *control]) for control in controls] + [bytes([0xC0 | channel, program])]


def note(channel, key, velocity):
    return bytes([0x90 | channel, key, velocity])


def bend(channel, amount):
    """`amount` runs from -1 to 1."""
    value = min(16383, max(0, round(8192 * (1 + amount))))
    return bytes([0xE0 | channel, value & 0x7F, value >> 7])


def _pack_quantity(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.insert(0, 0x80 | value & 0x7F)
    return bytes(groups)


def _read_quantity(data, position):
    value = 0
    while data[position] & 0x80:
        value = (value | data[position] & 0x7F) << 7
        position += 1
    return value | data[position], position + 1


def join(division, tracks):
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), division)
    return header + b"".join(b"MTrk" + struct.pack(">I", len(track)) + track for track in tracks)


def split(data):
    """The ticks per quarter note and the tracks of a file."""
    tracks, position = [], HEADER_SIZE
    while position < len(data):
        (size,) = struct.unpack_from(">I", data, position + 4)
        tracks.append(data[position + 8 : position + 8 + size])
        position += 8 + size
    return struct.unpack_from(">H", data, HEADER_SIZE - 2)[0], tracks


def sequence(events):
    """A file of (seconds, message) pairs. At the default tempo, 500 ticks a quarter note make a tick 1 ms."""
    track, now = b"", 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * 1000)
        track, now = track + _pack_quantity(tick - now) + message, tick
    return join(500, [track + END_OF_TRACK])


def quarter_seconds(track):
    start = track.index(SET_TEMPO) + len(SET_TEMPO)
    return int.from_bytes(track[start : start + 3], "big") / 1e6


def ticks(track):
    """The length of a track that writes every status byte, as abc2midi does."""
    total = position = 0
    while position < len(track):
        delta, position = _read_quantity(track, position)
        total += delta
        if track[position] == 0xFF:
            size, position = _read_quantity(track, position + 2)
            position += size
        else:
            position += 2 if track[position] >> 4 in (0xC, 0xD) else 3
    return total
