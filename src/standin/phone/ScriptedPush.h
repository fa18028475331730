#pragma once

#include "platform/phone/PushNotifications.h"
#include "standin/phone/Dialog.h"
#include "standin/phone/ScriptedNotifications.h"

namespace standin {

class ScriptedPush final : public ScriptedNotifications<platform::PushNotifications> {
public:
    using ScriptedNotifications::ScriptedNotifications;

    void setUp(const Description& given) override { description = given; }
    void requestAuthorisation() override;
    void registerDevice() override;

    Dialog dialog{events_};
    /// What a registration gives. With nothing here, every registration fails.
    std::optional<std::string> token = "stand-in-token";

    // Empty until `setUp`; a later call replaces it.
    std::optional<Description> description;
    // Counts failed registrations too.
    int registrations = 0;
};

}  // namespace standin
