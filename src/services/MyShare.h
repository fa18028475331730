#pragma once

#include <memory>

#include "platform/ShareSheet.h"
#include "shell/SystemBaseClass.h"

namespace engine {
class BitmapData;
}

namespace services {

/// Opens the share sheet, and keeps the app suspended until it has closed.
class MyShare final : public shell::SystemBaseClass {
public:
    using Picture = std::shared_ptr<const engine::BitmapData>;

    static constexpr const char* VERSION = "1.0.2";

    explicit MyShare(bool enableDebugLog = false);

    bool isSupported() const { return isSupportedPlatform; }

    void shareStrImage(const std::string& _msg, const Picture& _img = nullptr, const std::string& _url = "");
    void shareImage(const Picture& _img) { shareStrImage("", _img); }
    /// Appends the app's link to the text.
    void shareWithAppLink(const std::string& _msg, const Picture& _img = nullptr);
    /// Only on iOS.
    bool hasPhotoApp() const;
    void shareToPhotoApp(const Picture& _img);
    /// This app shares no videos: logs that and opens nothing.
    void shareVideo() const { logInfo("shareVideo() @ Not in use."); }

private:
    using Opener = void (platform::ShareSheet::*)(const platform::ShareSheet::Content&);

    void present(Opener open, const std::string& text, const Picture& picture, const std::string& link);

    platform::ShareSheet& sheet_;
    platform::Subscription finished_;
    platform::Subscription closed_;
};

}  // namespace services
