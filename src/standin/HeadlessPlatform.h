#pragma once

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "standin/ApiServer.h"
#include "standin/FetchingWebView.h"
#include "standin/InProcessHttp.h"
#include "standin/ManualClock.h"
#include "standin/RecordingAudio.h"
#include "standin/RecordingClipboard.h"
#include "standin/RecordingLog.h"
#include "standin/RecordingUrlOpener.h"
#include "standin/ScriptedLifecycle.h"
#include "standin/SeededRandom.h"
#include "standin/TemporaryFiles.h"
#include "standin/phone/Phone.h"

namespace standin {

/// A whole device with no window, sound card or network, on which every run is the same.
/// It outlives the app, so the app can be ended and started again on the same save.
class HeadlessPlatform {
public:
    /// The screen is the profile that `device` and `screen` of the settings name.
    explicit HeadlessPlatform(platform::Settings chosen = {});

    platform::Platform platform() { return platformWith(files, http); }
    /// The same device with another disk and another network.
    platform::Platform platformWith(platform::Files& disk, platform::Http& network);

    /// Delivers what the outside world has ready, as the frame loop does between ticks.
    void poll();

    platform::Settings settings;
    platform::Screen screen;
    ScriptedLifecycle lifecycle;
    ManualClock clock;
    SeededRandom random;
    TemporaryFiles files;
    ApiServer api;  ///< Answers `http`.
    InProcessHttp http;
    FetchingWebViews webViews{http};
    RecordingAudio audio{files, clock};
    RecordingClipboard clipboard;
    RecordingUrlOpener urlOpener;
    RecordingLog log;
    Phone phone{settings.device};
};

}  // namespace standin
