#pragma once

#include <cstdint>
#include <optional>

#include "platform/Audio.h"
#include "sound/Fade.h"

namespace platform {
class Clock;
}

namespace sound {

/// One registered sound: its passes, its fade and its volume. It is loaded by its first start and released by a stop.
class MySound {
public:
    /// Volumes are cut to three decimals.
    static constexpr double VOL_SIGNIFICANT_DIGIT = 1000;

    MySound(platform::Audio& audio, const platform::Clock& clock, std::string_view soundClass, double startTime,
            int loops, double volume, std::string_view name);

    /// Starts or restarts the sound, fading in over `msec` if that is above 0. False when the platform refuses.
    /// The count of passes goes on; only a stop resets it.
    bool _play(int msec = 0);
    void _stop();
    /// `callback` runs when the sound stops, for whatever reason.
    void _stop_fade(int msec, std::function<void()> callback);
    /// Takes a fade step if the playhead has entered a new slot.
    void sound_loop();

    /// Pauses a playing sound, and resumes a paused one where it was. A sound that was fading out is stopped instead,
    /// since it was on its way to a stop.
    void _chudan();
    void _rePlay();

    void changeMasterVol(double vol);
    /// Sets the volume that the sound has while it is not muted.
    void changeSoundTranVol(double vol);
    void mute(bool mute);
    void volumeEnable();
    void volumeDisable();

    const std::string& soundName() const { return _soundName; }
    const platform::Channel* soundChannel() const { return _soundChannel; }
    double defVol() const { return _defVol; }
    double currentVol() const { return _currentVol; }
    /// The volume that is heard.
    double soundTran() const { return _isMuted ? 0 : _soundTran; }
    std::int64_t lastPlayTime() const { return _lastPlayTime; }
    bool isPlay() const { return playFlg; }
    bool isVolumeOff() const { return volumeOffFlg; }
    bool isChudan() const { return chudanFlg; }
    bool isFade() const { return fade_.has_value(); }
    bool isFadingOut() const { return fade_ && fade_->direction == Fade::FADE_OUT; }
    bool isMuted() const { return _isMuted; }

private:
    double prepareVolume(int fadeInMs);
    void onPassComplete();

    platform::Audio& audio_;
    const platform::Clock& clock_;
    std::string SoundClass;
    std::string _soundName;
    double startTime;
    int loops;
    double _defVol;

    std::unique_ptr<platform::Sound> sound;
    platform::Channel* _soundChannel = nullptr;
    bool playFlg = false;
    int loop_cnt = 0;
    /// The wall clock at the last start.
    std::int64_t _lastPlayTime = 0;

    /// The row's volume times the level of its kind.
    double _currentVol;
    double _soundTran = 0;
    bool _isMuted = false;
    bool volumeOffFlg = false;

    std::optional<Fade> fade_;
    /// The last slot of the playhead that a fade step has seen.
    int currentPos = 0;
    std::function<void()> fadeCompletionCallback;

    bool chudanFlg = false;
    /// Where the playhead was at the last stop, in milliseconds.
    std::optional<int> chudan_position;
    /// Whether the next start resumes there.
    bool rePlayFlg = false;
};

}  // namespace sound
