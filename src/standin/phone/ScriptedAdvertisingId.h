#pragma once

#include "platform/phone/AdvertisingId.h"
#include "standin/phone/Dialog.h"
#include "standin/phone/Scripted.h"

namespace standin {

class ScriptedAdvertisingId final : public Scripted<platform::AdvertisingId> {
public:
    using Scripted::Scripted;

    platform::Authorisation authorisationStatus() const override { return status; }
    platform::Subscription requestAuthorisation(std::function<void(platform::Authorisation)> reply) override;
    void fetch() override;

    /// Ends a fetch that `holdsFetches` has kept waiting.
    void finishFetch();

    platform::Authorisation status = platform::Authorisation::AUTHORISED;
    Dialog dialog{events_};
    /// What a fetch gives while tracking is allowed. With nothing here, every fetch fails.
    std::optional<std::string> identifier = "5741AD00-1D00-4000-8000-000000000001";
    bool holdsFetches = false;
};

}  // namespace standin
