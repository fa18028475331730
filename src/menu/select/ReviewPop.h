#pragma once

#include "shell/BasePop.h"

namespace menu {

/// Asks whether the game is fun and, if it is, for a review in the store.
class ReviewPop : public shell::BasePop {
public:
    ReviewPop() : ReviewPop("ReviewPop", {}) {}

    virtual void _open();
    /// Acts on the button pressed. True while the pop-up stands open.
    bool _loop();

protected:
    enum Button { FUN = 1, NOT_SURE, BORING, REVIEW, NOT_NOW, CLOSE, OK };

    ReviewPop(std::string_view symbolName, shell::PopFrames frames);

    virtual void actOn(int button);
    /// Told each answer, by the name of its analytics event.
    virtual void report(const std::string& /*eventName*/) {}
    /// Shows this panel of the dialog alone.
    void showPanel(std::string_view name);

private:
    void decline(const std::string& eventName);
};

}  // namespace menu
