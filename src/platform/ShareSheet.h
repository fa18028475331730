#pragma once

#include <string>

#include "platform/Signal.h"
#include "platform/phone/PhoneService.h"

namespace platform {

/// The system's way to pass a text and a picture on.
class ShareSheet : public PhoneService {
public:
    struct Content {
        std::string text;
        std::string png;   ///< The bytes of the picture; empty when there is none.
        std::string link;  ///< Empty when there is none.
    };

    enum class Outcome { COMPLETED, CANCELLED, FAILED };

    struct Result {
        Outcome outcome = Outcome::COMPLETED;
        std::string activity;  ///< Where the content went.
        std::string error;
    };

    /// Throws `std::runtime_error` when the sheet cannot be opened; no event follows then.
    virtual void open(const Content& content) = 0;
    /// Whether an app for sharing photos is installed, which `openPhotoApp` needs.
    virtual bool hasPhotoApp() const = 0;
    /// Like `open`, but goes straight to that app.
    virtual void openPhotoApp(const Content& content) = 0;

    Signal<const Result&> finished;
    /// The last event of every sheet, whatever its outcome.
    Signal<> closed;
};

}  // namespace platform
