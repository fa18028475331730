/*
 * Runs a pop-up through its cycle: parked, opening, fully open, closing and parked again.
 * `openCommon` and `closeCommon` start the animations, and scripts on the two end frames finish
 * them through `openEnd` and `frameEnd`. `stat` becomes 1 only at the end of the opening, so it
 * cannot tell a closed pop-up from a moving one.
 */
#include "shell/BasePop.h"

#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"
#include "shell/Tutility.h"

namespace shell {

namespace {

constexpr std::string_view OPEN_LABEL = "POP_OPEN";
constexpr std::string_view CLOSE_LABEL = "POP_CLOSE";

}  // namespace

BasePop::BasePop(std::string_view symbolName, std::optional<PopFrames> frames)
    : BasePop(engine::Runtime::current().library().symbol(symbolName), frames) {}

BasePop::BasePop(std::shared_ptr<const engine::Symbol> symbol, std::optional<PopFrames> frames)
    : Clip(std::move(symbol)), main(Main::getInstance()) {
    if (!frames) return;
    park();
    // Keeps a closed pop-up from running on into its animations.
    addFrameScript(1, [this] { stop(); });
    addFrameScript(frames->openEnd, [this] { openEnd(); });
    addFrameScript(frames->closeEnd, [this] { frameEnd(); });
}

void BasePop::openCommon() {
    // `stat` is still 0 during the opening, so a second call then starts it again.
    if (stat > 0) return;
    gotoAndPlay(OPEN_LABEL);
    show();
    setPosition({0, 0});
    enableCloseButton(true);
}

void BasePop::closeCommon() {
    if (isPlaying()) return;
    if (closeButton_) closeFlg = 1;
    stat = 0;
    dogaCloseCommon();
}

// Called directly on an open pop-up, this leaves `stat` at 1 until `park`, so `openCommon` does
// nothing while it closes.
void BasePop::dogaCloseCommon() {
    enableCloseButton(false);
    gotoAndPlay(CLOSE_LABEL);
}

void BasePop::addCloseButton(engine::Container& closeButton, shell::PointerHandler handler, double pressScale) {
    closeButton_ = closeButton;
    main->buttonManager->addEventListenerDownUp(closeButton, std::move(handler), pressScale);
}

void BasePop::addButton(engine::Container& button, int code, const char* sound) {
    main->buttonManager->addEventListenerDownUp(
        button, [this, code] { btnFlg = code; }, ButtonManager::PRESS_SCALE);
    // Has to follow the registration, because the sound is stored in the button's entry.
    main->buttonManager->changeSoundEfect(button, sound);
}

void BasePop::addCloseButton(int code) {
    addCloseButton(
        clip("_dialogMC._closeBtn"), [this, code] { btnFlg = code; }, ButtonManager::PRESS_SCALE);
}

void BasePop::enableCloseButton(bool enabled) {
    if (closeButton_) Tutility::toEnabled(*closeButton_.get(), enabled);
}

void BasePop::park() {
    stop();
    Tutility::park(*this);
    stat = 0;
    // A press during the closing would otherwise be acted on at the next opening.
    btnFlg = 0;
}

// Parking comes before the callback, so that the callback can open the pop-up again at once.
void BasePop::frameEnd() {
    park();
    // A copy, because the callback may replace itself or destroy the pop-up.
    if (const auto callback = callBackFunction) callback();
}

void BasePop::openEnd() {
    stat = 1;
    stop();
}

// `main` also marks whether this has run, which makes a second call harmless. The listeners go
// before the children, because the button manager finds a pop-up's buttons by looking for hit
// areas inside it.
void BasePop::_remove() {
    if (!main) return;
    stop();
    main->buttonManager->removeEventListenerAll(*this);
    closeButton_ = {};
    main = nullptr;
    removeChildren();
}

}  // namespace shell
