"""Renders the sound library from its text sources: /usr/bin/python3 tools/soundrender [NAME...]"""

import argparse
import importlib.util
import shutil
import sys
from pathlib import Path

from paths import SOUND_FONTS

MODULES = {"numpy": "python3-numpy", "scipy": "python3-scipy", "yaml": "python3-yaml"}
PROGRAMS = {"fluidsynth": "fluidsynth", "abc2midi": "abcmidi", "oggenc": "vorbis-tools", "oggdec": "vorbis-tools"}


def missing_packages():
    missing = {package for module, package in MODULES.items() if not importlib.util.find_spec(module)}
    missing |= {package for program, package in PROGRAMS.items() if not shutil.which(program)}
    missing |= {package for font, package in SOUND_FONTS.items() if not Path(font).exists()}
    return sorted(missing)


def main():
    parser = argparse.ArgumentParser(prog="soundrender", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="sounds to render (default: all)")
    parser.add_argument("-j", "--jobs", type=int, choices=(1, 2, 3), default=3, help="processes to use (default: 3)")
    arguments = parser.parse_args()

    if missing := missing_packages():
        sys.exit("Rendering sounds needs: sudo apt install " + " ".join(missing))

    # Imported only now, so that a missing package gives the line above and not a traceback.
    import library
    from line import SourceError

    try:
        failures = library.render(arguments.names, arguments.jobs)
    except SourceError as error:
        failures = [str(error)]
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
