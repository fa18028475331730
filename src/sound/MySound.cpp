/*
 * Runs one sound through its starts, passes, fade, pause and stop. A start loads the recording if
 * needed and opens a channel, whose completion callback starts the next pass until the passes are
 * used up. sound_loop() moves a fade on by the channel's playhead, and a finished fade-out ends in
 * _stop(). A pause is a stop that remembers the position and the fade, so a resume is an ordinary
 * start with rePlayFlg set.
 */
#include "sound/MySound.h"

#include <cmath>
#include <utility>

#include "platform/Clock.h"

namespace sound {

MySound::MySound(platform::Audio& audio, const platform::Clock& clock, std::string_view soundClass, double startTime,
                 int loops, double volume, std::string_view name)
    : audio_(audio),
      clock_(clock),
      SoundClass(soundClass),
      _soundName(name),
      startTime(startTime),
      loops(std::max(loops, 1)),
      _defVol(volume),
      _currentVol(volume) {}

bool MySound::_play(int msec) {
    if (!sound) sound = audio_.load(SoundClass);
    _soundTran = prepareVolume(msec);
    if (!sound) return false;

    // rePlayFlg is set only when chudan_position holds a value, so the dereference has something
    // to read.
    _soundChannel = sound->play({.offsetMs = rePlayFlg ? *chudan_position : startTime,
                                 .volume = soundTran(),
                                 .onComplete = [this] { onPassComplete(); },
                                 .isFollowed = loop_cnt + 1 < loops});
    if (!_soundChannel) return false;
    playFlg = true;
    rePlayFlg = false;
    _lastPlayTime = clock_.unixMs();
    return true;
}

double MySound::prepareVolume(int fadeInMs) {
    if (volumeOffFlg) return 0;
    if (!rePlayFlg) currentPos = 0;
    if (fadeInMs > 0) fade_.emplace(Fade::FADE_IN, _currentVol, fadeInMs);
    return fade_ ? fade_->volume() : _currentVol;
}

void MySound::onPassComplete() {
    // With loops at 3, the count reaches 1 and 2 and starts another pass, then 3 ends the sound.
    if (++loop_cnt < loops) {
        _play();
    } else {
        _soundChannel = nullptr;
        playFlg = false;
    }
}

void MySound::_stop() {
    playFlg = false;
    chudanFlg = false;
    loop_cnt = 0;
    fade_.reset();
    // The playhead must be read before the channel is dropped. Without a channel, the earlier
    // position stays.
    if (_soundChannel) chudan_position = static_cast<int>(_soundChannel->positionMs());
    _soundChannel = nullptr;
    sound.reset();
    // Emptied before the call, so the callback runs once even if it leads back into _stop().
    if (const auto callback = std::exchange(fadeCompletionCallback, nullptr)) callback();
}

void MySound::_stop_fade(int msec, std::function<void()> callback) {
    if (!_soundChannel) {
        _stop();
        callback();
        return;
    }
    fadeCompletionCallback = std::move(callback);
    fade_.emplace(Fade::FADE_OUT, _soundChannel->volume(), msec);
}

void MySound::sound_loop() {
    if (!_soundChannel || !fade_) return;
    // Rounded up, so 250 ms is slot 3. A call takes one step however many slots have passed, so a
    // fade can outlast its nominal length.
    const int slot = static_cast<int>(std::ceil(_soundChannel->positionMs() / Fade::SLOT_MS));
    // A fade-in waits for the sound to be switched on. A fade-out goes its way in silence, so that its track ends
    // as it would have been heard to end.
    const bool waits = volumeOffFlg && !isFadingOut() && _soundChannel->volume() == 0;
    if (slot == currentPos || waits) return;

    currentPos = slot;
    ++fade_->fadeCnt;
    if (!volumeOffFlg) changeSoundTranVol(fade_->volume());
    if (!fade_->isOver()) return;
    if (fade_->direction == Fade::FADE_OUT) {
        _stop();
    } else {
        fade_.reset();
    }
}

void MySound::_chudan() {
    if (!playFlg) return;
    // Stopped, a track that fades out is no longer the current one, and nothing would resume it.
    if (isFadingOut()) return _stop();
    // _stop() clears both the fade and chudanFlg, so the fade is copied first and the flag set
    // afterwards.
    const auto fade = fade_;
    _stop();
    chudanFlg = true;
    fade_ = fade;
}

void MySound::_rePlay() {
    if (!chudanFlg) return;
    chudanFlg = false;
    rePlayFlg = chudan_position.has_value();
    _play();
}

void MySound::changeMasterVol(double vol) {
    // Cut towards zero: a default volume of 0.25 at a level of 0.33 gives 0.0825, which becomes
    // 0.082.
    _currentVol = std::trunc(_defVol * vol * VOL_SIGNIFICANT_DIGIT) / VOL_SIGNIFICANT_DIGIT;
    if (fade_) fade_->fadeVol = _currentVol;
    if (playFlg && !_isMuted && !volumeOffFlg) changeSoundTranVol(fade_ ? fade_->volume() : _currentVol);
}

void MySound::changeSoundTranVol(double vol) {
    _soundTran = vol;
    if (_soundChannel) _soundChannel->setVolume(soundTran());
}

void MySound::mute(bool mute) {
    _isMuted = mute;
    // _soundTran survives a mute, because soundTran() answers 0 in its place; sending it again
    // brings the volume back.
    changeSoundTranVol(_soundTran);
}

void MySound::volumeEnable() {
    volumeOffFlg = false;
    if (_soundChannel) changeSoundTranVol(_currentVol);
}

void MySound::volumeDisable() {
    volumeOffFlg = true;
    if (_soundChannel) changeSoundTranVol(0);
}

}  // namespace sound
