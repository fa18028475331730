#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "server/ApiHelper.h"
#include "services/MyAnalyticsEvent.h"

namespace services {

/// The app's own analytics: a queue of named events that go to the API server one at a time. What still waits is
/// saved at each suspension. Off the phones an event counts as sent without being sent.
class MyAnalytics final : public shell::SystemBaseClass {
public:
    using Names = std::vector<std::string>;

    explicit MyAnalytics(bool enableDebugLog = false);

    /// "_" becomes "-". A name with anything else but letters, digits and "-" is dropped with a warning.
    void sendEvent(const std::string& eventName);
    /// The same, for an event that is sent once per install.
    void sendEventUnique(const std::string& eventName);
    /// Queues the stage's "First" event, which is sent once per install, and if asked its "Total" event.
    void sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent);

    void onDeactivate() override;
    void exit() override;

    // For debugging.
    /// Empty when no event is in flight.
    std::string sendingEventName() const { return inFlight_ ? inFlight_->eventName : ""; }
    std::size_t waitingEventCount() const { return waiting_.size(); }
    const Names& sentUniqueEvents() const { return sentUnique_.names; }
    const Names& sentStageEvents() const { return sentStage_.names; }
    /// These two leave the save as it is.
    void clearSentUniqueEvents() { sentUnique_.names.clear(); }
    void clearSentStageEvents() { sentStage_.names.clear(); }
    /// Logs what the name rule makes of some samples.
    void testEventNames() const;

private:
    /// The once-only events of one kind that have gone out, by short name.
    struct SentList {
        const char* saveKey;
        Names names;
    };

    void queueNamed(std::string_view caller, const std::string& eventName, bool isUnique);
    void sendNext();
    std::string urlOf(const MyAnalyticsEvent& event) const;
    void complete();
    /// Null for an event that is sent every time.
    SentList* sentListOf(const MyAnalyticsEvent& event);

    Names loadList(const char* key) const;
    void saveList(const char* key, const Names& entries);

    const bool isProduction_;
    server::ApiHelper api_;
    SentList sentUnique_{"System.SentUniqueEvents"};
    SentList sentStage_{"System.SentUniqueStageEvents"};
    std::deque<MyAnalyticsEvent> waiting_;
    std::optional<MyAnalyticsEvent> inFlight_;
    engine::Subscription sender_;
};

}  // namespace services
