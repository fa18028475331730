"""Music, written as ABC scores."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import dsp
import master
import midi
import sampler
from line import Line, SourceError

RING_OUT_SECONDS = 4


class Score:
    """A tune with one tempo, a description in `N:`, a `% mix` comment and a `% stem` comment for each voice."""

    group = "music"

    def __init__(self, path):
        self.path, self.name = path, path.stem
        text = path.read_text(encoding="utf-8")
        about, mix = re.search(r"^N:(.*)", text, re.M), re.search(r"^% (mix .*)", text, re.M)
        if not about or not mix:
            raise SourceError(f"{path.name}: needs an 'N:' line and a '% mix' line")
        self.about, self.mix = about[1].strip(), Line(mix[1])
        self._stems = [Line(stem) for stem in re.findall(r"% (stem\b.*)", text)]

    def _compile(self):
        with tempfile.TemporaryDirectory() as folder:
            output = Path(folder, "score.mid")
            run = subprocess.run(["abc2midi", self.path, "-o", output], capture_output=True, text=True, check=False)
            faults = re.findall(r"^(?:Error|Warning).*", run.stdout, re.M)
            if faults or not output.exists():
                raise SourceError("\n  ".join(faults) or run.stdout)
            return midi.split(output.read_bytes())

    def render(self, rng):
        division, (conductor, *voices) = self._compile()
        if len(voices) != len(self._stems):
            raise SourceError(f"{len(voices)} voices but {len(self._stems)} '% stem' comments")
        quarters = [round(midi.ticks(voice) / division) for voice in voices]
        if len(set(quarters)) > 1:
            raise SourceError(f"the voices differ in length: {quarters} quarter notes")
        period = quarters[0] * midi.quarter_seconds(conductor)
        count = dsp.samples(period + RING_OUT_SECONDS)
        sound = sum(
            _placed(dsp.resized(sampler.perform(midi.join(division, [conductor, voice])), count), stem)
            for voice, stem in zip(voices, self._stems)
        )
        return master.finish(sound, self.mix, rng, period)


def _placed(sound, stem):
    """Voices are made equally loud first, so that the balance does not hang on how each instrument was sampled."""
    angle = (stem.number("pan", 0) + 1) * np.pi / 4
    sound = sound * [np.cos(angle), np.sin(angle)]
    sound *= dsp.gain(stem.number("db", 0) - dsp.mean_loudness(sound))
    stem.reject_unread()
    return sound
