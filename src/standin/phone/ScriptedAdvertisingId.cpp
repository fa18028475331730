/*
 * Turns a dialog's answer into the tracking status, which then decides what a fetch posts.
 */
#include "standin/phone/ScriptedAdvertisingId.h"

namespace standin {

using platform::Authorisation;

platform::Subscription ScriptedAdvertisingId::requestAuthorisation(std::function<void(Authorisation)> reply) {
    auto owned = std::make_shared<decltype(reply)>(std::move(reply));
    // The dialog holds the reply weakly, so once its owner lets go, an answer still updates the
    // status but calls nobody.
    dialog.open([this, wanted = std::weak_ptr(owned)](bool yes) {
        status = yes ? Authorisation::AUTHORISED : Authorisation::DENIED;
        authorisationChanged.emit(status);
        if (const auto callback = wanted.lock()) (*callback)(status);
    });
    return platform::Subscription(std::move(owned));
}

void ScriptedAdvertisingId::fetch() {
    if (!holdsFetches) finishFetch();
}

void ScriptedAdvertisingId::finishFetch() {
    if (!identifier) return post(fetchFailed);
    // NOT_DETERMINED counts as limited too.
    const bool isLimited = status != Authorisation::AUTHORISED;
    post(fetched, isLimited ? std::string(ZEROS) : *identifier, isLimited);
}

}  // namespace standin
