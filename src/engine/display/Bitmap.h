#pragma once

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"

namespace engine {

/// Shows a picture with its top-left corner on the origin, or nothing. It is hit by its rectangle.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr) : data_(std::move(data)) {}

    const std::shared_ptr<const BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<const BitmapData> data) { data_ = std::move(data); }

    Rect measure(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    std::shared_ptr<const BitmapData> data_;
};

}  // namespace engine
