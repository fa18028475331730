/*
 * Shows HTML pages as display objects on the stage, scrolled by a vertical drag, with links
 * followed on a click. A new page or a new viewport leads to show(), which lays the page out again
 * and puts it on top, so the two may come in either order. The viewport comes in window pixels and
 * goes through a matrix that HtmlViews works out once, in its constructor.
 */
#include "platform/desktop/HtmlViews.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "platform/desktop/HtmlPage.h"
#include "standin/FetchingWebView.h"

namespace platform {

namespace {

// The same size as STAGE in StageLayout.h; the two have to change together.
constexpr engine::Point STAGE_SIZE{640, 1120};
/// A pointer that has moved further than this is scrolling, not tapping.
constexpr double TAP_SLACK = 12;

class HtmlView final : public standin::FetchingWebView {
public:
    HtmlView(Http& http, const engine::Matrix& pixelsToStage) : FetchingWebView(http), pixelsToStage_(pixelsToStage) {
        frame_->setName("webView");
        frame_->setChildrenTapEnabled(false);
        pointer_ = frame_->onPointer([this](const engine::PointerEvent& event) { onPointer(event); });
    }
    // Without this the stage would go on showing the page after its view is gone.
    ~HtmlView() override { frame_->removeFromParent(); }

    void setViewport(const PixelRect& rect) override {
        FetchingWebView::setViewport(rect);
        show();
    }
    void setVisible(bool shown) override {
        FetchingWebView::setVisible(shown);
        frame_->setVisible(shown);
    }

private:
    std::string present(const std::string& html) override {
        page_.emplace(html);
        // A new page starts at its top, not where the last one was scrolled to.
        canvas_->setY(0);
        show();
        return page_->title();
    }

    void show() {
        const engine::Rect box = pixelsToStage_.apply(
            engine::Rect{1.0 * viewport.x, 1.0 * viewport.y, 1.0 * viewport.width, 1.0 * viewport.height});
        // Taken off before the checks, so that a viewport above the window, an empty one or a
        // missing page leaves nothing on show.
        frame_->removeFromParent();
        if (viewport.y < 0 || box.isEmpty() || !page_) return;

        const engine::Figure paper{.box = {0, 0, box.width, box.height}, .fill = engine::Color::rgb(0xFFFFFF)};
        frame_->removeChildren();
        frame_->emplaceChild<engine::Shape>(paper);
        frame_->addChild(canvas_);
        frame_->setEffects({.mask = makeVisual(paper)});
        frame_->setPosition({box.x, box.y});
        const double pageHeight = page_->draw(*canvas_, static_cast<int>(box.width), static_cast<int>(box.height));
        // A page 1500 high in a box of 1000 gives 500, so the canvas moves between -500 and 0. A
        // page that fits gives 0 and stays put.
        scrollRange_ = std::max(pageHeight - box.height, 0.0);
        runtime_.stage().addChild(frame_);
    }

    void onPointer(const engine::PointerEvent& event) {
        if (event.type == engine::PointerType::PRESS) {
            pressY_ = event.stage.y;
            // Pressed at 600 with the canvas at -100, a pointer now at 550 puts the canvas at
            // -150.
            scrolling_ = runtime_.onFrame([this, start = canvas_->y()] {
                canvas_->setY(std::clamp(start + runtime_.pointerPosition().y - pressY_, -scrollRange_, 0.0));
            });
            return;
        }
        scrolling_.cancel();
        if (event.type != engine::PointerType::CLICK || std::abs(event.stage.y - pressY_) > TAP_SLACK) return;
        // Local to the canvas, the point already allows for scrolling, as linkAt counts from the
        // page's top.
        if (const auto link = page_->linkAt(canvas_->globalToLocal(event.stage))) followLink(*link);
    }

    engine::Runtime& runtime_ = engine::Runtime::current();
    engine::Matrix pixelsToStage_;
    const std::shared_ptr<engine::Container> frame_ = std::make_shared<engine::Container>();
    const std::shared_ptr<engine::Container> canvas_ = std::make_shared<engine::Container>();
    std::optional<HtmlPage> page_;
    double scrollRange_ = 0;
    double pressY_ = 0;
    engine::Subscription pointer_;
    engine::Subscription scrolling_;
};

}  // namespace

HtmlViews::HtmlViews(Http& http, DeviceKind device, const Screen& screen) : http_(http) {
    if (device == DeviceKind::WINDOWS) return;
    const PixelSize window = screen.windowSize;
    const double scale = std::min(screen.resolution.width / STAGE_SIZE.x, screen.resolution.height / STAGE_SIZE.y);
    // The right factor applies first: it moves the window's centre to the origin, then the left
    // one scales and moves it to the stage's centre. At 1080x1920 the scale is 1.6875, so pixel
    // (0, 960) becomes (0, 560).
    pixelsToStage_ = engine::Matrix::compose({STAGE_SIZE.x / 2, STAGE_SIZE.y / 2}, 1 / scale, 1 / scale, 0) *
                     engine::Matrix::translation(-window.width / 2.0, -window.height / 2.0);
}

std::unique_ptr<WebView> HtmlViews::create() {
    return std::make_unique<HtmlView>(http_, pixelsToStage_);
}

}  // namespace platform
