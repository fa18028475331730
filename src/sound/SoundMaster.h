#pragma once

#include <string_view>

#include "sound/MySoundManager.h"

namespace sound {

/// The sound facade. Every sound is asked for by its name in the sound table; any other name is ignored.
/// `MySoundManager` says what each operation does.
class SoundMaster {
public:
    static constexpr int DEFAULT_FADE_MS = 1000;

    explicit SoundMaster(shell::Main& main, bool enableLog = false);

    void playSE(std::string_view name) { sm.playSE(name); }
    void stopSE(std::string_view name) { sm.stopSE(name); }
    void stopSEAll() { sm.stopSEAll(); }

    void playBGM(std::string_view name) { sm.playBGM(name); }
    void playFadeBGM(std::string_view name, int msec = DEFAULT_FADE_MS) { sm.playFadeBGM(name, msec); }
    void stopBGM() { sm.stopBGM(); }
    void stopFadeBGM(int msec = DEFAULT_FADE_MS) { sm.stopFadeBGM(msec); }

    void chudanBGM(bool fromSystem = false) { sm.chudanBGM(fromSystem); }
    void rePlayBGM(bool fromSystem = false) { sm.rePlayBGM(fromSystem); }
    void chudanSEAll(bool fromSystem = false) { sm.chudanSEAll(fromSystem); }
    void rePlaySEAll(bool fromSystem = false) { sm.rePlaySEAll(fromSystem); }
    void dropPausedSEAll() { sm.dropPausedSEAll(); }

    void volOffBGM() { sm.volOffBGM(); }
    void volOnBGM() { sm.volOnBGM(); }
    void volOffSE() { sm.volOffSE(); }
    void volOnSE() { sm.volOnSE(); }

    /// Switches the volume on for every sound.
    void muteSet();
    /// Applies the stored levels.
    void initMasterVolume() { sm.changeMasterVol(); }

    MySoundManager sm;
};

}  // namespace sound
