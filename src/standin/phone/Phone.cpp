#include "standin/phone/Phone.h"

namespace standin {

using platform::Authorisation;
using platform::DeviceKind;

Phone::Phone(DeviceKind device)
    : isPhone_(device != DeviceKind::WINDOWS), consent(events_, device == DeviceKind::ANDROID) {
    if (device == DeviceKind::IOS) advertisingId.status = Authorisation::NOT_DETERMINED;
    // A desktop stops here with no extension installed, so opening one yields null.
    if (!isPhone_) return;
    extensions.installed["jp.kestrune.Max"] = &ads;
    extensions.installed["jp.kestrune.UMP"] = &consent;
    extensions.installed["jp.kestrune.Tenjin"] = &attribution;
}

void Phone::grantEverything() {
    push.status = localNotifications.status = advertisingId.status = Authorisation::AUTHORISED;
    consent.status = ConsentSide::Status::OBTAINED;
}

}  // namespace standin
