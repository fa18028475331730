/*
 * Keeps a picture as a Recording of draw commands that is replaced, not changed. Each draw goes
 * through append, which builds a new Recording from the old commands plus the new ones, so a
 * visual handed out earlier still shows the picture as it was then.
 */
#include "engine/display/BitmapData.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/render/Figure.h"
#include "engine/render/ImageVisual.h"
#include "engine/render/Recording.h"
#include "engine/render/Renderer.h"

namespace engine {

// Negative sizes become 0. A fully transparent fill records no command.
BitmapData::BitmapData(int width, int height, Color fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    DrawList background;
    if (fill.alpha > 0) background.emplace_back(DrawVisual{makeVisual({.box = rect(), .fill = fill})});
    recording_ = std::make_shared<Recording>(rect(), std::move(background));
}

BitmapData::BitmapData(int width, int height, Image image) : BitmapData(width, height) {
    append({DrawVisual{std::make_shared<ImageVisual>(std::move(image), rect())}});
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix) {
    DrawList commands;
    source.drawAlone(commands, matrix);
    append(commands);
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix) {
    // The source's recording goes in as a single visual, so a picture can even be drawn into
    // itself: it holds its former state.
    append({DrawVisual{source.visual(), {matrix}}});
}

VisualPtr BitmapData::visual() const {
    return recording_;
}

Image BitmapData::toImage(double scale) const {
    // Sizes round to the nearest pixel: 15 units at scale 1.5 are 22.5, which gives 23.
    const auto pixels = [scale](int units) { return static_cast<int>(std::lround(units * scale)); };
    return renderImage(recording_->commands(), pixels(width_), pixels(height_), Matrix::scaling(scale, scale));
}

void BitmapData::append(const DrawList& commands) {
    DrawList all = recording_->commands();
    all.insert(all.end(), commands.begin(), commands.end());
    recording_ = std::make_shared<Recording>(rect(), std::move(all));
}

}  // namespace engine
