#pragma once

#include "standin/phone/Dialog.h"
#include "standin/phone/NativeSide.h"

namespace standin {

/// The native side of the consent extension, with the numbers of one of the two phones.
class ConsentSide final : public NativeSide {
public:
    enum class Status { UNKNOWN, REQUIRED, NOT_REQUIRED, OBTAINED };

    ConsentSide(EventQueue& events, bool isAndroid);

    /// UNKNOWN until an update has succeeded. A yes on the form makes it OBTAINED; a no leaves it REQUIRED.
    Status status = Status::UNKNOWN;
    /// Whether the player lives where consent is needed.
    bool requiresConsent = true;
    /// Makes updates fail with the platform's network error.
    bool offline = false;
    Dialog form;

private:
    int statusNumber() const;
    void update();
    void showForm();

    bool isAndroid_;
};

}  // namespace standin
