/*
 * Turns taps on a button into a shrink on press, and an action and a sound on release. Each
 * registration adds a hit area to the button and an entry to `buttons_`, while `MyClickManager`
 * delivers the pointer events of that hit area. A press that comes too soon after the last
 * accepted one is refused, and its release then does nothing. Buttons are held weakly, so an entry
 * can outlive its button.
 */
#include "shell/ButtonManager.h"

#include <algorithm>
#include <utility>

#include "engine/display/Shape.h"
#include "platform/Clock.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "sound/SoundMaster.h"

namespace shell {

namespace {

constexpr std::int64_t GUARD_MS = 100;

/// Lays an invisible rectangle of the button's size over it, to be the one target of its taps.
engine::Container& addHitArea(engine::Container& button) {
    const engine::Rect size = button.boundsInParent();
    const auto area = button.emplaceChild<engine::Container>();
    // Centred on the button's origin: a size of 80 by 40 gives a box that starts at -40, -20.
    area->emplaceChild<engine::Shape>(
        engine::Figure{.box = {-size.width / 2, -size.height / 2, size.width, size.height}});
    // The tap must land on the area and not on the shape, as the listeners are registered on the
    // area.
    area->setChildrenTapEnabled(false);
    return *area;
}

}  // namespace

// The listeners share ownership of the entry, so it stays valid for them after it has left
// `buttons_`.
struct ButtonManager::Button {
    /// Scales the button against its resting size, while the hit area keeps its size on the screen.
    void scaleTo(double scale) const {
        if (!clip) return;
        // With a resting scale of 1.5 and a press scale of 0.8 the button goes to 1.2 and the hit
        // area to 1.25, which multiply to 1.5 again. The scale must not be 0.
        clip->setScaleX(stdScaleX * scale);
        clip->setScaleY(stdScaleY * scale);
        hitArea->setScale(1 / scale);
    }

    /// Ends a press, and answers whether it had been accepted.
    bool endPress() {
        // A refused press never shrank the button, so there is nothing to scale back. Reading the
        // flag also clears it for the next press.
        if (std::exchange(oldTapChancelFlg, false)) return false;
        scaleTo(1);
        return true;
    }

    engine::Weak<engine::Container> clip;
    engine::Weak<engine::Container> hitArea;
    PointerHandler action;
    double effectScale;
    double stdScaleX;
    double stdScaleY;
    /// The last accepted press, or the registration.
    std::int64_t oldTapTime;
    /// Whether the press under way was refused.
    bool oldTapChancelFlg = false;
    std::string sound = DEFAULT_SOUND;
};

ButtonManager::ButtonManager(Main& main) : main_(main) {}

ButtonManager::~ButtonManager() = default;

void ButtonManager::addEventListenerDownUp(engine::Container& button, PointerHandler handler, double pressScale,
                                           int key) {
    // A button has one entry at most, since `find` stops at the first match. Entries of destroyed
    // buttons are dropped on the way.
    std::erase_if(buttons_, [&](const auto& old) { return !old->clip || old->clip.get() == &button; });
    engine::Container& hitArea = addHitArea(button);
    // The current scale is taken as the resting size, so a button should not be registered while
    // it is shrunk. The time counts as a press: registered at 5000 ms, it refuses one at 5060 and
    // accepts one at 5100.
    const auto entry = std::make_shared<Button>(Button{.clip = button,
                                                       .hitArea = hitArea,
                                                       .action = std::move(handler),
                                                       .effectScale = pressScale,
                                                       .stdScaleX = button.scaleX(),
                                                       .stdScaleY = button.scaleY(),
                                                       .oldTapTime = main_.platform.clock.elapsedMs()});
    buttons_.push_back(entry);

    MyClickManager& clicks = *main_.myClickManager;
    clicks.addEventListenerDownUp(
        hitArea, [this, entry] { press(*entry); },
        [this, entry](const engine::PointerEvent& event) { release(*entry, event); });
    clicks.addEventListenerOut(hitArea, [entry] { entry->endPress(); });
    if (key != NO_KEY) clicks.setKey(hitArea, key);
}

// Does nothing for a button that is not registered.
void ButtonManager::changeSoundEfect(engine::Container& button, std::string soundName) {
    if (Button* entry = find(&button)) entry->sound = std::move(soundName);
}

void ButtonManager::removeEventListenerAll(engine::Container& target) {
    main_.myClickManager->removeEventListenerAll(target);
    // Drops the entries whose hit area lies inside `target`, and those whose hit area is gone.
    std::erase_if(buttons_,
                  [&](const auto& entry) { return !entry->hitArea || target.contains(*entry->hitArea.get()); });
}

void ButtonManager::removeEventListenerSingle(engine::Container& button) {
    if (std::erase_if(buttons_, [&](const auto& entry) { return entry->clip.get() == &button; }) > 0) {
        main_.myClickManager->removeEventListenerAll(button);
    }
}

ButtonManager::Button* ButtonManager::find(const engine::Container* button) const {
    const auto found = std::ranges::find(buttons_, button, [](const auto& entry) { return entry->clip.get(); });
    // Without the null check, a search for null would find the entry of a destroyed button.
    return button && found != buttons_.end() ? found->get() : nullptr;
}

void ButtonManager::press(Button& button) const {
    const std::int64_t now = main_.platform.clock.elapsedMs();
    // A refused press does not move `oldTapTime`: after one accepted at 1000 ms, 1060 is refused
    // and 1120 accepted.
    if (now - button.oldTapTime < GUARD_MS) {
        button.oldTapChancelFlg = true;
        return;
    }
    button.scaleTo(button.effectScale);
    button.oldTapTime = now;
}

// The button is back at its resting size before the action runs, and the sound comes last, so a
// button that its own action destroys or unregisters makes none.
void ButtonManager::release(Button& button, const engine::PointerEvent& event) const {
    if (!button.endPress()) return;
    button.action(event);
    // The action may have changed the sound, or unregistered the button.
    if (const Button* registered = find(button.clip.get())) main_.soundMaster->playSE(registered->sound);
}

}  // namespace shell
