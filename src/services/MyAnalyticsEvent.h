#pragma once

#include <string>

namespace services {

/// One event of the app's own analytics. None is both unique and a stage event.
struct MyAnalyticsEvent {
    MyAnalyticsEvent(std::string name, bool unique, bool stageEvent = false);

    /// As the save holds it: "*name" when unique, "#short" for a stage event, else the name.
    std::string toStored() const;
    static MyAnalyticsEvent fromStored(std::string stored);
    std::string toLogText() const;

    bool isStageFirst() const;

    std::string eventName;
    /// "F001B" for "Stage-First-001-Begin"; for anything but a stage event, the name.
    std::string shortName;
    /// Sent at most once per install.
    bool isUnique;
    bool isStageEvent;
};

}  // namespace services
