/*
 * Holds the callback of the open question and sends the answer through the event queue.
 */
#include "standin/phone/Dialog.h"

#include <stdexcept>
#include <utility>

namespace standin {

void Dialog::open(std::function<void(bool)> onAnswer) {
    ++timesOpened;
    // Stored before the standing answer is used, since `answer` throws without a callback.
    onAnswer_ = std::move(onAnswer);
    if (standingAnswer) answer(*standingAnswer);
}

void Dialog::answer(bool yes) {
    if (!isOpen()) throw std::logic_error("The dialog is not open.");
    // Taking the callback out closes the dialog at once, so a second answer throws and the
    // callback may open it again.
    events_.post([onAnswer = std::exchange(onAnswer_, nullptr), yes] { onAnswer(yes); });
}

}  // namespace standin
