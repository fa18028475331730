#pragma once

#include "server/ApiHelper.h"

namespace ads {

/// Says whether the network can be reached.
class INetworkWatcher : public tarnkit::IFDisposable {
public:
    enum class Event { TIMER_START, TIMER_STOP, TIMER_RESET };

    virtual bool isNetworkReachable() const = 0;
    /// Probes now.
    virtual void sendRequest() = 0;
    virtual void dispatchEvent(Event event) = 0;
};

/// The one that the app uses: the game is whole without a network, so it always says yes.
class DummyNetworkWatcher final : public INetworkWatcher {
public:
    bool isNetworkReachable() const override { return true; }
    void sendRequest() override {}
    void dispatchEvent(Event) override {}
    void dispose() override {}
};

/// Probes a page at intervals, and gives the network up after three failures in a row.
class NetworkWatcher final : public INetworkWatcher {
public:
    explicit NetworkWatcher(const std::string& probeUrl, int intervalSec = 300);

    bool isNetworkReachable() const override { return _connectFailedCnt < FAILURES_TOLERATED; }
    void sendRequest() override;
    void dispatchEvent(Event event) override;
    void dispose() override;

private:
    static constexpr int FAILURES_TOLERATED = 3;

    void startTimer();

    server::ApiHelper request_{"NetworkWatcher"};
    int intervalSec_;
    int _connectFailedCnt = 0;
    bool _watching = false;
    engine::Subscription timer_;
};

}  // namespace ads
