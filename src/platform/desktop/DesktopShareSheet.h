#pragma once

#include <filesystem>
#include <memory>

#include "engine/Subscription.h"
#include "platform/ShareSheet.h"

namespace engine {
class Clip;
}

namespace platform {

class Clipboard;
class Clock;
class Files;

/// Sharing on a desktop: the picture goes into the pictures folder and the text onto the clipboard. A notice over the
/// running game says so, and closes at a click or after a while. It needs no frames, for the game is suspended.
class DesktopShareSheet final : public ShareSheet {
public:
    static constexpr int NOTICE_MS = 6000;

    DesktopShareSheet(Files& files, Clipboard& clipboard, const Clock& clock)
        : files_(files), clipboard_(clipboard), clock_(clock) {}

    bool isSupported() const override { return true; }
    std::string version() const override { return "desktop"; }

    void open(const Content& content) override;
    bool hasPhotoApp() const override { return false; }
    void openPhotoApp(const Content& content) override { open(content); }

private:
    /// Each gives its lines of the notice.
    std::string savePicture(const std::string& png, engine::Clip& notice);
    std::string copyText(const Content& content);

    std::filesystem::path unusedPicturePath() const;
    void show(const std::shared_ptr<engine::Clip>& notice);
    void removeNotice();
    void close();

    Files& files_;
    Clipboard& clipboard_;
    const Clock& clock_;
    Result result_;
    /// The stage owns it, because it must not outlive the runtime.
    std::weak_ptr<engine::Clip> notice_;
    engine::Subscription click_;
    engine::Subscription timer_;
};

}  // namespace platform
