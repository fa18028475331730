"""Where the renderer reads and writes."""

from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
LIBRARY = PROJECT / "assets" / "sound"
SOURCES = LIBRARY / "source"
GUIDE = PROJECT / "docs" / "sound.md"

# Each font with the Debian package that installs it.
SOUND_FONTS = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2": "fluid-soundfont-gm",
    "/usr/share/sounds/sf2/FluidR3_GS.sf2": "fluid-soundfont-gs",
}
