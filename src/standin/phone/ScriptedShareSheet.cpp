/*
 * Records opened content and reports the sheet's outcome.
 */
#include "standin/phone/ScriptedShareSheet.h"

#include <stdexcept>

namespace standin {

void ScriptedShareSheet::open(const Content& content) {
    // Thrown before recording, so `opened` stays unchanged.
    if (failsToOpen) throw std::runtime_error("The share sheet could not be opened.");
    opened.push_back(content);
    sheet.open([this](bool yes) {
        // Queued, so it arrives after `finished`.
        post(closed);
        finished.emit({.outcome = yes ? Outcome::COMPLETED : Outcome::CANCELLED});
    });
}

}  // namespace standin
