#pragma once

#include "engine/display/Clip.h"

namespace shell {
class Main;
}

namespace ads {

class AdManager;

/// The static interstitial: a full-screen frame with a slot for the rectangle ad. It silences the game while it is up,
/// and shows itself when the player has touched nothing for a minute.
class InterAdMC final : public engine::Clip {
public:
    InterAdMC(shell::Main& main, AdManager& ads);

    bool isUp() const { return _isShown; }
    void open(const std::string& interAdType);
    void close();
    void keepTop();

    /// Switches the idle check. `sec`, unless -1, is the new idle time.
    void setHouchi(bool on, int sec = -1);
    bool isEnabledHouchi() const { return _isEnabledHouchi; }
    void resetHouchiTime() { houchiFrameCount = 0; }

    /// Whether it is to be shown when the player returns to the app. It only keeps the answer.
    void setChudanFukki(bool on) { _isEnabledChudanFukki = on; }
    bool isEnabledChudanFukki() const { return _isEnabledChudanFukki; }
    bool isReadyAd() const;

private:
    void changeDispType();
    void countIdleFrame();

    shell::Main& main_;
    AdManager& ads_;
    bool _isShown = false;
    bool _isEnabledHouchi = false;
    bool _isEnabledChudanFukki = false;
    int houchiFrameCount = 0;
    int houchiFrameLimit;
    engine::Point lastPointer_;
    engine::Subscription closeButton_;
    engine::Subscription idleCheck_;
    engine::Subscription clicks_;
};

}  // namespace ads
