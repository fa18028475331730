#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/Color.h"
#include "engine/render/Visual.h"

namespace engine {

/// What is done to an object and its descendants as a whole, in this order, before its alpha applies.
struct Effects {
    /// Only what lies on this shape, in the object's own coordinates, is shown or hit.
    VisualPtr mask;
    /// 1 leaves the colours alone; 0 is grey.
    double saturation = 1;
    /// A border of this width around the silhouette, like the white edge of a sticker.
    double haloWidth = 0;
    Color haloColor = Color::rgb(0xFFFFFF);

    bool operator==(const Effects&) const = default;
};

/// The transform and colour that an object inherits from its ancestors.
struct DrawState {
    Matrix matrix;
    ColorTransform color;

    bool operator==(const DrawState&) const = default;
};

struct DrawVisual {
    VisualPtr visual;
    DrawState state;

    bool operator==(const DrawVisual&) const = default;
};

/// The commands up to the matching `EndLayer` are composed first and then treated as one picture.
struct BeginLayer {
    double alpha = 1;
    Effects effects;
    /// The coordinates of the mask and of the halo's width.
    Matrix matrix;

    /// In pixels, when `toPixels` applies to the list.
    double haloRadius(const Matrix& toPixels) const;
    bool operator==(const BeginLayer&) const = default;
};

struct EndLayer {
    bool operator==(const EndLayer&) const = default;
};

/// Draws nothing: tells the renderer that a visual may soon be shown at `scale` stage units to its own.
struct Prefetch {
    VisualPtr visual;
    double scale = 1;

    bool operator==(const Prefetch&) const = default;
};

using DrawCommand = std::variant<DrawVisual, BeginLayer, EndLayer, Prefetch>;

/// A picture of the display tree at one moment, back to front. It refers to no display object.
using DrawList = std::vector<DrawCommand>;
using DrawSpan = std::span<const DrawCommand>;

/// Of the commands that follow a `BeginLayer`, those inside the layer.
DrawSpan layerContent(DrawSpan commands);

/// Calls `onVisual(visual)` or `onLayer(layer, content)` for each outermost element of `commands`.
template <class OnVisual, class OnLayer>
void forEachDrawn(DrawSpan commands, const OnVisual& onVisual, const OnLayer& onLayer) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (const auto* visual = std::get_if<DrawVisual>(&commands[i])) {
            onVisual(*visual);
        } else if (const auto* layer = std::get_if<BeginLayer>(&commands[i])) {
            const DrawSpan content = layerContent(commands.subspan(i + 1));
            onLayer(*layer, content);
            i += content.size() + 1;
        }
    }
}

/// The box around everything that `commands` paint, after `transform`.
Rect boundsOf(DrawSpan commands, const Matrix& transform);

}  // namespace engine
