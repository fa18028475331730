#pragma once

#include "engine/Subscription.h"
#include "platform/Subscription.h"

namespace save {
class BaseSharedObject;
}

namespace server {

/// Tells the API server once that the app was installed, and from then on once a day that it was started.
class MyDB {
public:
    static constexpr int TIMEOUT_MS = 30'000;

    /// Sends the ping that is due, if any. One that fails stores nothing, so it is due again at the next start.
    void _install(save::BaseSharedObject& so);

private:
    void endPing();

    bool installChu_ = false;
    platform::Subscription load_;
    engine::Subscription abortTimer_;
};

}  // namespace server
