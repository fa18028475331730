#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

class DisplayObject;
class Recording;

/// A picture measured in stage units. It records what was drawn into it and becomes pixels only when it is shown or
/// exported, at the density that is needed then, so it is cheap to make and sharp on any screen.
class BitmapData {
public:
    BitmapData(int width, int height, Color fill = TRANSPARENT);
    /// `image` stretched over the whole picture.
    BitmapData(int width, int height, Image image);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return PixelRect{0, 0, width_, height_}.toRect(); }

    /// Draws `source` as it looks now. Its own transform, colour and visibility are ignored; its descendants' are not.
    void draw(const DisplayObject& source, const Matrix& matrix = {});
    void draw(const BitmapData& source, const Matrix& matrix = {});

    /// The picture as it is now, from (0, 0) to (width, height).
    VisualPtr visual() const;
    /// The pixels, at `scale` pixels to a unit.
    Image toImage(double scale = 1) const;

private:
    void append(const DrawList& commands);

    int width_;
    int height_;
    std::shared_ptr<const Recording> recording_;
};

}  // namespace engine
