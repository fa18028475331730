#pragma once

#include <functional>
#include <string>

#include "platform/Signal.h"
#include "platform/phone/Authorisation.h"
#include "platform/phone/PhoneService.h"

namespace platform {

/// The advertising identifier, and the permission to track that guards it.
class AdvertisingId : public PhoneService {
public:
    /// What a device gives in place of the identifier when the player does not allow tracking.
    static constexpr std::string_view ZEROS = "00000000-0000-0000-0000-000000000000";

    /// AUTHORISED on a device that never asks.
    virtual Authorisation authorisationStatus() const = 0;
    /// Asks the player. `reply` runs once, unless the handle was dropped first.
    virtual Subscription requestAuthorisation(std::function<void(Authorisation)> reply) = 0;
    /// Answered by one `fetched` or one `fetchFailed`.
    virtual void fetch() = 0;

    Signal<Authorisation> authorisationChanged;
    /// The identifier, and whether the player limits ad tracking.
    Signal<const std::string&, bool> fetched;
    Signal<> fetchFailed;
};

}  // namespace platform
