#pragma once

#include <memory>

#include "platform/Audio.h"
#include "platform/DiskFiles.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/desktop/BrowserOpener.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DesktopLifecycle.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/HtmlViews.h"
#include "platform/desktop/SdlClipboard.h"
#include "platform/desktop/SystemClock.h"
#include "standin/SeededRandom.h"
#include "standin/phone/Phone.h"

namespace platform {

/// The real facilities of a desktop, and stand-ins for what a desktop does not have.
class DesktopPlatform {
public:
    /// Throws std::runtime_error when the assets are missing, or the data folder cannot be made or is in use by another
    /// copy of the game.
    explicit DesktopPlatform(Settings settings);

    Platform platform();
    DesktopLifecycle& lifecycle() { return lifecycle_; }

    /// Delivers what the outside world has ready. The frame loop calls it between ticks.
    void poll();

private:
    Settings settings_;
    Screen screen_;
    ConsoleLog log_;
    DesktopLifecycle lifecycle_;
    SystemClock clock_;
    standin::SeededRandom random_;
    DiskFiles files_;
    DataFolderLock folderLock_{files_.storageFolder()};  ///< Before anything reads the save.
    std::unique_ptr<Http> http_;
    std::unique_ptr<Audio> audio_;
    SdlClipboard clipboard_;
    BrowserOpener urlOpener_;
    HtmlViews webViews_{*http_, settings_.device, screen_};
    DesktopShareSheet shareSheet_{files_, clipboard_, clock_};
    standin::Phone phone_{settings_.device};
};

}  // namespace platform
