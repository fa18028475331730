"""Sound effects, written as YAML recipes."""

import yaml

import dsp
import layer
import master
from line import Line, SourceError


class Effect:
    """A recipe is a list: what it sounds like, its layers and, if it needs one, a `mix` line."""

    def __init__(self, path, name, recipe):
        if not isinstance(recipe, list) or len(recipe) < 2 or not all(isinstance(text, str) for text in recipe):
            raise SourceError(f"{path.name}: {name} should be a list of a description and its layers")
        self.path, self.name, self.group = path, name, path.stem
        self.about, *self._layers = recipe
        self.mix = Line(self._layers.pop() if recipe[-1].startswith("mix ") else "mix")

    def render(self, rng):
        sound = dsp.overlaid([(0, layer.render(Line(text), rng)) for text in self._layers])
        return master.finish(sound, self.mix, rng, self.mix.number("loop", 0))


def load(path):
    try:
        recipes = yaml.safe_load(path.read_text(encoding="utf-8"))
    except yaml.YAMLError as error:
        raise SourceError(f"{path.name}: {error}") from None
    return [Effect(path, name, recipe) for name, recipe in recipes.items()]
