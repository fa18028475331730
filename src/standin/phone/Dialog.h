#pragma once

#include <functional>
#include <optional>

#include "standin/phone/EventQueue.h"

namespace standin {

/// A yes-or-no question that the phone puts to the player. Nothing is drawn.
class Dialog {
public:
    explicit Dialog(EventQueue& events) : events_(events) {}

    void open(std::function<void(bool yes)> onAnswer);
    bool isOpen() const { return onAnswer_ != nullptr; }
    /// The player's answer to the open dialog, which the next poll delivers. Throws when none is open.
    void answer(bool yes);

    /// What the player says as soon as the dialog opens. With nothing here it stays open until `answer`.
    std::optional<bool> standingAnswer = true;
    int timesOpened = 0;

private:
    EventQueue& events_;
    std::function<void(bool)> onAnswer_;
};

}  // namespace standin
