/*
 * Shows the store's messages with display objects built in code: a page over the whole display,
 * and a clip for passing lines. `show` empties one lasting container and fills it again with a
 * background, the text and perhaps a button, then hands it to `coverDisplay` for size and place.
 * Frame callbacks add the page and the notice to `main_` again, so that neither stays below what
 * is added later. Both callbacks pause while `chudanFlg` is not 0.
 */
#include "save/ErrorScreen.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "engine/Runtime.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"
#include "shell/Main.h"
#include "tarnkit/core/DisplayInfo.h"
#include "tarnkit/utility/Device.h"

namespace save {

namespace {

using engine::Color;

constexpr Color BACKGROUND_COLOR{250, 250, 210};
constexpr Color BUTTON_COLOR{102, 204, 255};
constexpr engine::Point MESSAGE_POSITION{50, 50};
constexpr double MESSAGE_WIDTH = 540;
constexpr double BUTTON_X = 100;
constexpr double TEXT_MARGIN = 20;
/// A finger's breadth.
constexpr double BUTTON_HEIGHT = 80;
constexpr engine::TextStyle TEXT_STYLE{.size = 24, .color = Color{}, .shrinkToFit = false};
constexpr int NOTICE_SHOWN_FRAME = 2;
/// From the top of the safe area to the middle of a line.
constexpr double NOTICE_TOP = 70;

std::shared_ptr<engine::Bitmap> makeFill(double width, double height, Color color) {
    return std::make_shared<engine::Bitmap>(
        std::make_shared<engine::BitmapData>(static_cast<int>(width), static_cast<int>(height), color));
}

// The field gets the whole stage height for laying out the wrapped text, and its box is then cut
// to the measured text plus the margin. `show` puts the button at its lower edge, so a long
// message pushes the button down.
std::shared_ptr<engine::TextField> makeMessage(const std::string& markup) {
    engine::TextStyle style = TEXT_STYLE;
    style.wrap = true;
    auto field =
        std::make_shared<engine::TextField>(engine::Rect{0, 0, MESSAGE_WIDTH, shell::Main::stageHeight}, style);
    field->setName("message");
    field->setMarkup(markup);
    field->setBox({0, 0, MESSAGE_WIDTH, field->textHeight() + TEXT_MARGIN});
    field->setPosition(MESSAGE_POSITION);
    return field;
}

// The box starts without height and grows to the text: 20 wider, and at least 80 high. A text 30
// high gets max(50, 80) = 80, one 70 high gets 90. The fill behind the label takes the same size.
std::shared_ptr<engine::TextField> makeLabel(const std::string& text) {
    engine::TextStyle style = TEXT_STYLE;
    style.align = engine::TextAlign::CENTER;
    style.verticalAlign = engine::VerticalAlign::MIDDLE;
    auto field = std::make_shared<engine::TextField>(engine::Rect{0, 0, MESSAGE_WIDTH, 0}, style, text);
    field->setBox({0, 0, field->textWidth() + TEXT_MARGIN, std::max(field->textHeight() + TEXT_MARGIN, BUTTON_HEIGHT)});
    return field;
}

}  // namespace

ErrorScreen::ErrorScreen(shell::Main& main) : main_(main), screen_(std::make_shared<engine::Container>()) {
    screen_->setName("saveErrorScreen");
}

ErrorScreen::~ErrorScreen() {
    screen_->removeFromParent();
    if (notice_) notice_->removeFromParent();
}

void ErrorScreen::show(const std::string& message, const std::string& buttonLabel, std::function<void()> onButton) {
    // Ads and web pages are drawn over the app, so none may stay; the facade lets no new one come.
    if (main_.adManager) main_.adManager->closeAllAdsAndJisha();
    // Without a parent the notice is passed over by its own frame callback, so it stays away until
    // the next `notify`.
    if (notice_) notice_->removeFromParent();
    // A message without a label makes no new subscription, so the old button's callback has to be
    // ended here.
    buttonTap_.cancel();
    screen_->removeChildren();
    // Must be the first child, because `coverDisplay` takes the front one as the background. At
    // one pixel by one, its scale factors are simply the width and height to cover.
    screen_->addChild(makeFill(1, 1, BACKGROUND_COLOR));
    const auto text = makeMessage(message);
    screen_->addChild(text);
    if (!buttonLabel.empty()) addButton(buttonLabel, text->y() + text->height(), std::move(onButton));

    coverDisplay();
    restacking_ = main_.runtime.onFrame([this] {
        if (main_.chudanFlg == 0) coverDisplay();
    });
}

void ErrorScreen::notify(const std::string& line) {
    if (!notice_) {
        notice_ = std::make_shared<engine::Clip>("UnsavedNotice");
        notice_->setName("unsavedNotice");
        notice_->setTapEnabled(false);
        notice_->setChildrenTapEnabled(false);
        noticeRestacking_ = main_.runtime.onFrame([this] {
            // The checks for a parent and for visibility keep this from putting back a notice that
            // `show` has removed or that is hidden.
            if (notice_->parent() && notice_->visible() && main_.chudanFlg == 0) main_.addChild(notice_);
        });
    }
    notice_->textField("words").setText(line);
    const tarnkit::DisplayInfo& display = tarnkit::Device::display();
    notice_->setPosition({shell::Main::stageWidth / 2.0, (display.isSetUp() ? display.safeArea().y : 0) + NOTICE_TOP});
    // Starting from this frame also restarts the clip when a new line arrives while the last one
    // is still up.
    notice_->gotoAndPlay(NOTICE_SHOWN_FRAME);
    main_.addChild(notice_);
}

void ErrorScreen::addButton(const std::string& label, double y, std::function<void()> onButton) {
    const auto button = screen_->emplaceChild<engine::Container>();
    const auto text = makeLabel(label);
    button->setName("button");
    button->setPosition({BUTTON_X, y});
    button->addChild(makeFill(text->width(), text->height(), BUTTON_COLOR));
    button->addChild(text);
    // A label needs a callback with it: calling an empty `std::function` throws at the click.
    buttonTap_ = button->onPointer([onButton = std::move(onButton)](const engine::PointerEvent& event) {
        if (event.type == engine::PointerType::CLICK) onButton();
    });
}

void ErrorScreen::coverDisplay() {
    // Measured each time: an error at start-up comes before the display's size is known.
    const engine::Rect screen = main_.wholeScreen();
    engine::DisplayObject& background = *screen_->children().front();
    background.setScaleX(screen.width);
    background.setScaleY(screen.height);
    screen_->setPosition({screen.x, screen.y});
    // The words begin below a notch or a status bar.
    const tarnkit::DisplayInfo& display = tarnkit::Device::display();
    // With the display's top at -40 and the safe area at 10, this is 50: the container goes to 10,
    // and the background to -50 within it, which is -40 again. So the words move down while the
    // colour still reaches the top edge.
    const double safeTop = display.isSetUp() ? std::max(display.safeArea().y - screen.y, 0.0) : 0;
    screen_->setY(screen.y + safeTop);
    background.setY(-safeTop);
    main_.addChild(screen_);
}

}  // namespace save
