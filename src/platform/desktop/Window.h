#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "platform/Screen.h"

namespace platform {

/// A resizable window that shows a part of the stage whole and centred, drawn at the display's own pixel density.
class Window {
public:
    /// Opens at `wantedSize`, or smaller if that does not fit the monitor.
    /// Throws std::runtime_error when there is no display.
    Window(const std::string& title, const engine::Rect& visibleStage, PixelSize wantedSize);
    ~Window();

    void setIcon(const engine::Image& icon);
    /// The colour of the window where the stage's drawings do not reach, black until set.
    void setBackdrop(engine::Color colour) { backdrop_ = colour; }

    /// Shows `list`. Only what differs from the last one is painted and uploaded.
    void draw(const engine::DrawList& list);
    /// Makes the next `draw` show everything again, for when the system has lost the window's contents.
    void invalidate();

    const engine::Rect& visibleStage() const { return visibleStage_; }
    /// The stage point under a position in the window, as mouse events give it.
    engine::Point toStage(int x, int y) const;

private:
    struct Handles;

    engine::Viewport currentViewport() const;
    void makeTexture(const engine::Viewport& viewport);
    void upload(const engine::PixelRect& area);

    engine::Rect visibleStage_;
    engine::Color backdrop_ = engine::Color::rgb(0x000000);
    std::unique_ptr<Handles> sdl_;
    engine::Renderer painter_;
    PixelSize textureSize_;
};

}  // namespace platform
