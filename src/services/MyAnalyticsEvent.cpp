/*
 * Turns an analytics event into the text kept in the save and back, and into a readable log line.
 * A one-character mark in front tells the kinds apart: `*` for unique, `#` for a stage event, none
 * for the rest. The constructor derives the short name once from the full one, `toStored` writes
 * the form that fits the kind, and `fromStored` strips the mark and rebuilds the event through the
 * same constructor.
 */
#include "services/MyAnalyticsEvent.h"

namespace services {

namespace {

constexpr std::string_view UNIQUE_MARK = "*";
constexpr std::string_view STAGE_MARK = "#";

struct Abbreviation {
    std::string_view full;
    std::string_view letter;
};

// `expanded` works through the entries on a growing string, so a full text must not hold the
// letter of a later entry: "Stage-First-" holds no T, B or C.
constexpr Abbreviation ABBREVIATIONS[] = {
    {"Stage-First-", "F"}, {"Stage-Total-", "T"}, {"-Begin", "B"}, {"-Clear", "C"}};

/// False when `text` does not hold `part`.
bool replaceFirst(std::string& text, std::string_view part, std::string_view replacement) {
    const auto at = text.find(part);
    if (at != std::string::npos) text.replace(at, part.size(), replacement);
    return at != std::string::npos;
}

std::string shortened(std::string name) {
    for (const auto& [full, letter] : ABBREVIATIONS)
        replaceFirst(name, full, letter);
    return name;
}

// "F001B" becomes "Stage-First-001B" and then "Stage-First-001-Begin".
std::string expanded(std::string name) {
    if (name.find("Stage-") != std::string::npos) return name;
    for (const auto& [full, letter] : ABBREVIATIONS)
        replaceFirst(name, letter, full);
    return name;
}

}  // namespace

// `name` has been moved from by the time `shortName` is set, so that reads `eventName`, which is
// declared and therefore initialised first.
MyAnalyticsEvent::MyAnalyticsEvent(std::string name, bool unique, bool stageEvent)
    : eventName(std::move(name)),
      shortName(stageEvent ? shortened(eventName) : eventName),
      isUnique(unique),
      isStageEvent(stageEvent) {}

std::string MyAnalyticsEvent::toStored() const {
    if (isUnique) return std::string(UNIQUE_MARK) + eventName;
    return isStageEvent ? std::string(STAGE_MARK) + shortName : eventName;
}

MyAnalyticsEvent MyAnalyticsEvent::fromStored(std::string stored) {
    // `replaceFirst` tests and strips in one go, so `stored` has already lost its mark when it is
    // passed on.
    if (replaceFirst(stored, UNIQUE_MARK, "")) return {stored, true};
    if (replaceFirst(stored, STAGE_MARK, "")) return {expanded(stored), false, true};
    return {stored, false};
}

std::string MyAnalyticsEvent::toLogText() const {
    if (isUnique) return eventName + "(Unique)";
    return isStageEvent ? eventName + "(Stage)" : eventName;
}

bool MyAnalyticsEvent::isStageFirst() const {
    return isStageEvent && eventName.find("First") != std::string::npos;
}

}  // namespace services
