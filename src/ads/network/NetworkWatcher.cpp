/*
 * Probes a page on a timer and counts failures in a row, which a success sets back to 0. The flag
 * _watching marks a probe that has not yet succeeded.
 */
#include "ads/network/NetworkWatcher.h"

#include "engine/Runtime.h"

namespace ads {

namespace {

constexpr double TIMEOUT_SEC = 30;
constexpr double RETRY_SEC = 5;

}  // namespace

NetworkWatcher::NetworkWatcher(const std::string& probeUrl, int intervalSec) : intervalSec_(intervalSec) {
    request_.setUrl(probeUrl, true, TIMEOUT_SEC, RETRY_SEC);
    request_.successHandler = [this](const std::string&) {
        _connectFailedCnt = 0;
        _watching = false;
    };
    request_.errorHandler = [this](const std::string&, int, int) { ++_connectFailedCnt; };
    sendRequest();
    startTimer();
}

void NetworkWatcher::sendRequest() {
    // The flag stays set after a failure too, so timer ticks send nothing until a success clears
    // it.
    if (!std::exchange(_watching, true)) request_.sendRequest();
}

void NetworkWatcher::dispatchEvent(Event event) {
    if (event == Event::TIMER_STOP) {
        timer_.cancel();
        return request_.abortRequest();
    }
    if (event == Event::TIMER_RESET || !timer_.isActive()) startTimer();
    // TIMER_STOP leaves _watching set, and sendRequest() would then skip, so the aborted probe is
    // sent again directly.
    if (event == Event::TIMER_START && _watching) request_.sendRequest();
}

void NetworkWatcher::dispose() {
    timer_.cancel();
    request_.dispose();
}

void NetworkWatcher::startTimer() {
    timer_ = engine::Runtime::current().setInterval(intervalSec_ * 1000.0, [this] { sendRequest(); });
}

}  // namespace ads
