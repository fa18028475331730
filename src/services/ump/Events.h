#pragma once

#include <optional>

#include "services/ump/FormError.h"

namespace services::ump {

class UMP;

/// A form that has been loaded.
class ConsentForm {
public:
    explicit ConsentForm(UMP& wrapper) : wrapper_(&wrapper) {}
    /// A `ConsentFormEvent` follows.
    void show() const;

private:
    UMP* wrapper_;
};

/// An update of the consent information has ended.
struct ConsentInformationEvent {
    static constexpr const char* SUCCESS = "consent_info_update_success";
    static constexpr const char* FAILURE = "consent_info_update_failure";

    std::optional<FormError> error;
};

/// The loading of a form has ended, with the form or with an error.
struct ConsentFormLoadEvent {
    static constexpr const char* SUCCESS = "consent_form_load_success";
    static constexpr const char* FAILURE = "consent_form_load_failure";

    static ConsentFormLoadEvent createErrorEvent(std::string message) {
        return {.error = FormError(std::move(message))};
    }

    std::optional<ConsentForm> consentForm;
    std::optional<FormError> error;
};

/// A form has gone, or could not be shown.
struct ConsentFormEvent {
    static ConsentFormEvent createErrorEvent(std::string message) { return {FormError(std::move(message))}; }

    std::optional<FormError> error;
};

namespace UserMessagingPlatformEvent {
inline constexpr const char* CONSENT_FORM_DISMISSED = "consent_form_dismissed";
}

}  // namespace services::ump
