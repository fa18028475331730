#pragma once

#include <vector>

#include "engine/art/Artwork.h"

namespace engine {

/// An artwork in one palette.
class Drawing final : public Visual {
public:
    Drawing(std::shared_ptr<const Artwork> artwork, std::string styleSheet)
        : artwork_(std::move(artwork)), styleSheet_(std::move(styleSheet)) {}

    Rect bounds() const override { return artwork_->bounds(); }
    void paint(Canvas& canvas) const override { artwork_->paint(canvas, styleSheet_); }
    /// Answers from a silhouette that is painted once, since the pointer asks at every move.
    bool covers(Point point) const override;

private:
    void traceSilhouette() const;

    std::shared_ptr<const Artwork> artwork_;
    std::string styleSheet_;
    mutable std::vector<bool> silhouette_;
    mutable int columns_ = 0;
};

}  // namespace engine
