#pragma once

#include "standin/phone/NativeSide.h"

namespace standin {

/// The native side of the ad extension. It shows nothing: every ad loads, and a video is watched to its end at once.
class AdSide final : public NativeSide {
public:
    explicit AdSide(EventQueue& events);

    /// Sends an event about the unit of the video that was shown last.
    void sendForVideo(std::string code);

    /// That many loads of a rewarded video fail.
    int rewardedLoadFailures = 0;
    /// A video stays up until the test ends it with `sendForVideo`.
    bool holdsVideos = false;

private:
    struct Video {
        std::string unit;
        bool loaded = false;
    };

    void serve(const std::string& kind, Video& video);
    void load(Video& video);
    bool show(Video& video);

    Video interstitial_;
    Video rewarded_;
    std::string shownUnit_;
};

}  // namespace standin
