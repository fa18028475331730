/*
 * Answers authorisation requests through a dialog and posts two events for each registration.
 */
#include "standin/phone/ScriptedPush.h"

namespace standin {

void ScriptedPush::requestAuthorisation() {
    dialog.open([this](bool yes) {
        status = yes ? platform::Authorisation::AUTHORISED : platform::Authorisation::DENIED;
        authorisationChanged.emit(status);
    });
}

// Does not look at the authorisation status.
void ScriptedPush::registerDevice() {
    using enum RegistrationEvent::Kind;
    ++registrations;
    post(registration, RegistrationEvent{.kind = REGISTERING});
    // Reads the token now, so a change before the poll has no effect.
    post(registration, token ? RegistrationEvent{.kind = SUCCEEDED, .token = *token}
                             : RegistrationEvent{.kind = FAILED, .errorCode = 1, .errorData = "No token was issued."});
}

}  // namespace standin
