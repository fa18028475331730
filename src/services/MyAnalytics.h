#pragma once

#include "shell/SystemBaseClass.h"

namespace services {

/// The app's own event analytics. It has no sender yet and drops every event.
class MyAnalytics final : public shell::SystemBaseClass {
public:
    MyAnalytics() : SystemBaseClass("MyAnalytics") {}

    void sendEvent(const std::string& /*eventName*/) {}
    void sendEventUnique(const std::string& /*eventName*/) {}
    void sendStageEvent(int /*stageNo*/, bool /*isClearEvent*/, bool /*sendTotalEvent*/) {}
};

}  // namespace services
