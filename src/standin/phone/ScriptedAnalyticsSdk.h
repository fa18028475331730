/*
 * Stands in for an analytics SDK by counting starts and keeping the logged events in memory.
 */
#pragma once

#include <vector>

#include "platform/phone/AnalyticsSdk.h"
#include "standin/phone/Scripted.h"

namespace standin {

class ScriptedAnalyticsSdk final : public Scripted<platform::AnalyticsSdk> {
public:
    struct Event {
        std::string name;
        Parameters parameters;
    };

    using Scripted::Scripted;

    // Counts a failed start as well.
    bool start() override {
        ++starts;
        return !failsToStart;
    }
    std::string options() const override { return "stand-in"; }
    // Accepts events whether or not `start` has run or succeeded.
    void logEvent(const std::string& name, const Parameters& parameters) override {
        logged.push_back({name, parameters});
    }

    bool failsToStart = false;
    int starts = 0;
    std::vector<Event> logged;
};

}  // namespace standin
