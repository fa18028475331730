#pragma once

#include "platform/Settings.h"
#include "standin/phone/AdSide.h"
#include "standin/phone/ConsentSide.h"
#include "standin/phone/ScriptedAdvertisingId.h"
#include "standin/phone/ScriptedAnalyticsSdk.h"
#include "standin/phone/ScriptedExtensions.h"
#include "standin/phone/ScriptedLocalNotifications.h"
#include "standin/phone/ScriptedPush.h"
#include "standin/phone/ScriptedShareSheet.h"

namespace standin {

/// The services and native extensions of one kind of device. A phone starts as on the app's first launch, in the
/// hands of a player who says yes to everything. A desktop allows tracking and has nothing but the share sheet.
class Phone {
public:
    explicit Phone(platform::DeviceKind device);

    /// Makes it a phone on which the player has said yes before, so that no dialog is left.
    void grantEverything();

    /// Delivers the events that are waiting.
    void poll() { events_.poll(); }

private:
    EventQueue events_;
    bool isPhone_;

public:
    ScriptedAdvertisingId advertisingId{events_, isPhone_};
    ScriptedPush push{events_, isPhone_};
    ScriptedLocalNotifications localNotifications{events_, isPhone_};
    ScriptedAnalyticsSdk analyticsSdk{events_, isPhone_};
    ScriptedShareSheet shareSheet{events_, true};

    ConsentSide consent;
    AdSide ads{events_};
    NativeSide attribution{events_};
    ScriptedExtensions extensions;
};

}  // namespace standin
