/*
 * Keeps an image together with the box it fills; the box alone decides the bounds, whatever the
 * image's size in pixels.
 */
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Visual.h"

namespace engine {

/// Pixels stretched over a box.
class ImageVisual : public Visual {
public:
    ImageVisual(Image image, Rect box) : image_(std::move(image)), box_(box) {}

    Rect bounds() const override { return box_; }
    void paint(Canvas& canvas) const override;

private:
    Image image_;
    Rect box_;
};

}  // namespace engine
