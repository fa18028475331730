/*
 * Shows the painter's frame in an SDL window by way of one streaming texture of the window's size
 * in pixels. draw() works out the viewport afresh, remakes the texture if the size has changed,
 * uploads the damaged areas and presents. toStage() inverts the same viewport, so mouse positions
 * agree with what is drawn.
 */
#include "platform/desktop/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/desktop/StageLayout.h"

namespace platform {

namespace {

constexpr int MIN_WINDOW_SIDE = 100;
constexpr int BYTES_PER_PIXEL = sizeof(std::uint32_t);

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Passes `made` through, or throws with SDL's own reason if it is null.
template <typename T>
T* require(T* made, std::string_view what) {
    if (!made) throw std::runtime_error(fmt::format("cannot make {}: {}", what, SDL_GetError()));
    return made;
}

/// The connection to the display.
class Video {
public:
    Video() {
        // SDL holds the screensaver off unless told otherwise.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that brings the window to the front also counts as a click in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        // Left to itself SDL falls back to a driver that shows nothing, and Wayland complains without its folder.
        const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11";
        // At this priority a driver chosen in the SDL_VIDEODRIVER variable still wins.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
        // A constructor that throws gets no destructor call, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("no display: start the game from a graphical desktop (X11 or Wayland)");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

SDL_Window* openHidden(const std::string& title, PixelSize size) {
    // If the monitor's bounds cannot be read, the wanted size stands.
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) size = fitWindow(size, {desktop.w, desktop.h});
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

// Members go in reverse order: texture, renderer, window, then SDL itself. Each needs the ones
// above it, so keep this order.
struct Window::Handles {
    Video video;
    Owned<SDL_Window> window{nullptr, SDL_DestroyWindow};
    Owned<SDL_Renderer> renderer{nullptr, SDL_DestroyRenderer};
    Owned<SDL_Texture> texture{nullptr, SDL_DestroyTexture};
};

Window::Window(const std::string& title, const engine::Rect& visibleStage, PixelSize wantedSize)
    : visibleStage_(visibleStage), sdl_(std::make_unique<Handles>()) {
    sdl_->window.reset(require(openHidden(title, wantedSize), "the window"));
    sdl_->renderer.reset(require(SDL_CreateRenderer(sdl_->window.get(), -1, 0), "the window's renderer"));
    SDL_SetWindowMinimumSize(sdl_->window.get(), MIN_WINDOW_SIDE, MIN_WINDOW_SIDE);
    SDL_ShowWindow(sdl_->window.get());
}

Window::~Window() = default;

void Window::setIcon(const engine::Image& icon) {
    const Owned<SDL_Surface> surface(
        require(SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 0, SDL_PIXELFORMAT_ARGB8888), "the icon"),
        SDL_FreeSurface);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const engine::Color color = icon.colorAt(x, y);
            const SDL_Rect pixel{x, y, 1, 1};
            // A fill writes the colour without blending, so the icon keeps its transparency.
            SDL_FillRect(surface.get(), &pixel,
                         SDL_MapRGBA(surface->format, color.red, color.green, color.blue, color.alpha));
        }
    }
    SDL_SetWindowIcon(sdl_->window.get(), surface.get());
}

void Window::draw(const engine::DrawList& list) {
    const engine::Viewport viewport = currentViewport();
    const bool isNewTexture = textureSize_ != PixelSize{viewport.width, viewport.height};
    if (isNewTexture) makeTexture(viewport);

    // Rendered even when the damage is about to be replaced, since this brings the painter's frame
    // up to date.
    std::vector<engine::PixelRect> damage = painter_.render(list, viewport);
    // A new texture holds nothing yet, while the painter may report only what has changed.
    if (isNewTexture) damage = {{0, 0, viewport.width, viewport.height}};
    if (damage.empty()) return;

    for (const engine::PixelRect& area : damage) {
        upload(area);
    }
    // Copies the whole texture however small the damage, because the back buffer's contents cannot
    // be relied on after a present.
    SDL_RenderCopy(sdl_->renderer.get(), sdl_->texture.get(), nullptr, nullptr);
    SDL_RenderPresent(sdl_->renderer.get());
}

void Window::invalidate() {
    // The viewport is at least 1x1, so an empty size never matches and the next draw makes a new
    // texture.
    textureSize_ = {};
}

engine::Point Window::toStage(int x, int y) const {
    // Mouse positions count in the window's own units, which on a dense display are larger than its pixels.
    PixelSize units;
    SDL_GetWindowSize(sdl_->window.get(), &units.width, &units.height);
    const engine::Viewport viewport = currentViewport();
    // In a window 640 units and 1280 pixels wide, x = 100 is pixel 200.
    const engine::Point pixel{static_cast<double>(x) * viewport.width / units.width,
                              static_cast<double>(y) * viewport.height / units.height};
    return viewport.stageToPixels.inverted().value().apply(pixel);
}

engine::Viewport Window::currentViewport() const {
    PixelSize pixels;
    SDL_GetWindowSizeInPixels(sdl_->window.get(), &pixels.width, &pixels.height);
    // At least 1 a side, so that a window reporting no area still gets a texture and a scale that
    // can be inverted.
    engine::Viewport viewport = fitViewport(visibleStage_, {std::max(pixels.width, 1), std::max(pixels.height, 1)});
    viewport.backdrop = backdrop_;
    return viewport;
}

void Window::makeTexture(const engine::Viewport& viewport) {
    sdl_->texture.reset(require(SDL_CreateTexture(sdl_->renderer.get(), SDL_PIXELFORMAT_XRGB8888,
                                                  SDL_TEXTUREACCESS_STREAMING, viewport.width, viewport.height),
                                "the window's texture"));
    // Set last: if making the texture throws, the old texture and its size still belong together.
    textureSize_ = {viewport.width, viewport.height};
}

void Window::upload(const engine::PixelRect& area) {
    const engine::Image& frame = painter_.frame();
    const SDL_Rect target{area.x, area.y, area.width, area.height};
    // In a frame 640 wide, an area at (10, 2) starts at pixel 2 * 640 + 10 = 1290.
    const std::uint32_t* corner = frame.pixels.data() + area.y * frame.width + area.x;
    // The row length is the whole frame's, not the area's, because the area's rows lie a frame's
    // width apart: 2560 bytes at 640 pixels.
    SDL_UpdateTexture(sdl_->texture.get(), &target, corner, frame.width * BYTES_PER_PIXEL);
}

}  // namespace platform
