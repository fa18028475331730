#pragma once

#include <functional>
#include <optional>

#include "engine/display/Clip.h"
#include "shell/ButtonManager.h"
#include "shell/PointerHandler.h"

namespace shell {

class Main;

/// The frames on which a pop-up's two animations end.
struct PopFrames {
    int openEnd = 10;
    int closeEnd = 21;
};

inline constexpr PopFrames SLOW_POP_FRAMES{12, 23};

/// The base of the dialogs that a scene opens over itself. Their art has the labels "POP_OPEN" and "POP_CLOSE" and
/// needs no frame actions: the pop-up starts closed, and calls `openEnd` and `frameEnd` on the frames it is given.
///
/// A subclass's input handlers only store a code in `btnFlg`; its `_loop`, which the owner calls every frame, acts.
class BasePop : public engine::Clip {
public:
    /// Ignored while an animation runs.
    void closeCommon();
    /// Closes whatever is going on, and leaves `stat` and `closeFlg` alone. For use right after a rewarded video.
    void dogaCloseCommon();

    /// `callback` runs each time the closing animation has ended.
    void setCallBackFunction(std::function<void()> callback) { callBackFunction = std::move(callback); }
    void delateCallBackFunction() { callBackFunction = nullptr; }

    /// The closing animation has ended.
    virtual void frameEnd();
    /// The opening animation has ended.
    virtual void openEnd();
    int getIsStat() const { return stat; }

    /// Tears the pop-up down. A subclass releases its own parts first and calls this last.
    virtual void _remove();

    /// A request that some pop-ups leave for their owner, who clears it.
    int openFlg = 0;
    /// 1 once a pop-up with a close button starts to close. The owner clears it.
    int closeFlg = 0;

protected:
    /// Without `frames` the timeline is the subclass's own business.
    explicit BasePop(std::string_view symbolName, std::optional<PopFrames> frames = PopFrames{});
    explicit BasePop(std::shared_ptr<const engine::Symbol> symbol, std::optional<PopFrames> frames = PopFrames{});

    /// Ignored while fully open.
    void openCommon();
    void addCloseButton(engine::Container& closeButton, shell::PointerHandler handler, double pressScale);
    /// Makes a button that leaves `code` in `btnFlg`.
    void addButton(engine::Container& button, int code, const char* sound = ButtonManager::DEFAULT_SOUND);
    /// The same for the close button `_dialogMC._closeBtn`.
    void addCloseButton(int code);
    /// Stops, hides and parks the pop-up: `frameEnd` without the callback.
    void park();

    /// Null after `_remove`.
    Main* main;
    /// 1 while fully open; 0 while closed or animating.
    int stat = 0;
    /// The code of the last pressed button, or 0.
    int btnFlg = 0;
    std::function<void()> callBackFunction;

private:
    void enableCloseButton(bool enabled);

    engine::Weak<engine::Container> closeButton_;
};

}  // namespace shell
