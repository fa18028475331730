/*
 * Keeps music and effects as two kinds, each a table of sounds with its own level and pause flags,
 * and drops many requests while the app is suspended. Music is exclusive: currentBGM_ names the
 * current track, and starting another stops it first. Effects may overlap, and cacheSEArray lists
 * the started ones so that the number left loaded can be bounded. The frame callback steps the
 * music fades and counts down to saving a changed level.
 */
#include "sound/MySoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "save/BaseSharedObject.h"
#include "shell/Main.h"
#include "sound/MySound.h"
#include "sound/Volume.h"

namespace sound {

namespace {

constexpr const char* LEVELS_INITIALISED_KEY = "masterVolIni";
/// Levels are cut to two decimals.
constexpr double LEVEL_STEPS = 100;

// Clamping alone would let NaN through, since it compares false with both bounds.
double validLevel(double level) {
    return std::isnan(level) ? 1 : std::clamp(level, 0.0, 1.0);
}

}  // namespace

MySound* MySoundManager::Kind::find(std::string_view name) const {
    const auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : found->second.get();
}

void MySoundManager::Kind::forEach(const std::function<void(MySound&)>& action) const {
    for (const auto& [name, sound] : sounds) {
        action(*sound);
    }
}

MySoundManager::MySoundManager(shell::Main& main)
    : main(main), music_{.levelKey = "bgmVol"}, effects_{.levelKey = "seVol"}, everyFrame_(main.runtime.onFrame([this] {
          sound_loop();
      })) {
    loadLevels();
}

// Defined here, where MySound is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
MySoundManager::~MySoundManager() = default;

void MySoundManager::addSE(std::string_view seName, std::string_view soundClass, double startTime, int loops,
                           double volume) {
    add(effects_, seName, soundClass, startTime, loops, volume);
}

void MySoundManager::addBGM(std::string_view bgmName, std::string_view soundClass, double startTime, int loops,
                            double volume) {
    add(music_, bgmName, soundClass, startTime, loops, volume);
}

void MySoundManager::add(Kind& kind, std::string_view name, std::string_view soundClass, double startTime, int loops,
                         double volume) {
    // An empty name must stay unregistered, because an empty currentBGM_ means no track and is
    // still looked up like any other name.
    if (name.empty()) return;
    kind.sounds.emplace(name, std::make_unique<MySound>(main.platform.audio, main.platform.clock, soundClass, startTime,
                                                        loops, std::min(volume, VOLME_250), name));
}

const MySound* MySoundManager::find(std::string_view name) const {
    const MySound* effect = effects_.find(name);
    return effect ? effect : music_.find(name);
}

bool MySoundManager::isSuspended() const {
    return main.chudanFlg == 1;
}

void MySoundManager::playFadeBGM(std::string_view bgmName, int msec) {
    MySound* track = music_.find(bgmName);
    if (!track) unknownNames_.emplace(bgmName);
    if (isSuspended() || !track) return;
    // A track that fades out is on its way to a stop; asked for again, it starts afresh.
    if (bgmName == currentBGM_ && !track->isFadingOut()) return;
    stopBGM();
    // bgmName may be a view of currentBGM_, which stopBGM() has just cleared, so the name comes
    // from the track. A refused start leaves no track current.
    if (track->_play(msec)) currentBGM_ = track->soundName();
}

void MySoundManager::stopBGM() {
    if (isSuspended()) return;
    if (MySound* track = music_.find(currentBGM_)) track->_stop();
    currentBGM_.clear();
}

void MySoundManager::stopFadeBGM(int msec) {
    MySound* track = music_.find(currentBGM_);
    if (!isSuspended() && track) track->_stop_fade(msec, [this] { currentBGM_.clear(); });
}

void MySoundManager::playSE(std::string_view seName) {
    MySound* effect = effects_.find(seName);
    if (!effect && !seName.empty()) unknownNames_.emplace(seName);
    if (isSuspended() || !effect) return;
    effect->_play();
    cache(*effect);
}

void MySoundManager::cache(MySound& effect) {
    // An effect that is started again keeps its place, so age is judged by lastPlayTime() and not
    // by the order of the array.
    if (std::ranges::find(cacheSEArray, &effect) != cacheSEArray.end()) return;
    // The test for empty matters when cacheSEMax is 0: the first effect then finds nothing to
    // stop, and one effect is kept.
    if (!cacheSEArray.empty() && cacheSEArray.size() >= cacheSEMax) {
        stop(**std::ranges::min_element(cacheSEArray, {}, &MySound::lastPlayTime));
    }
    cacheSEArray.push_back(&effect);
}

void MySoundManager::stop(MySound& sound) {
    sound._stop();
    std::erase(cacheSEArray, &sound);
}

void MySoundManager::stopSE(std::string_view seName) {
    MySound* effect = effects_.find(seName);
    if (!isSuspended() && effect) stop(*effect);
}

void MySoundManager::stopSEAll() {
    if (!isSuspended()) effects_.forEach([this](MySound& effect) { stop(effect); });
}

void MySoundManager::no_play_del_all() {
    if (isSuspended()) return;
    for (const Kind* kind : {&music_, &effects_}) {
        kind->forEach([this](MySound& sound) {
            if (!sound.isPlay()) stop(sound);
        });
    }
}

void MySoundManager::chudanBGM(bool fromSystem) {
    pause(music_, fromSystem);
}

void MySoundManager::chudanSEAll(bool fromSystem) {
    pause(effects_, fromSystem);
}

void MySoundManager::pause(Kind& kind, bool fromSystem) {
    kind.paused.set(fromSystem, true);
    kind.forEach([this](MySound& sound) {
        // When the second source pauses, a sound already held must be left alone: it is not
        // playing, so it would reach _stop() below and lose its pause.
        if (sound.isChudan()) return;
        if (sound.isPlay()) {
            sound._chudan();
        } else {
            sound._stop();
        }
        std::erase(cacheSEArray, &sound);
    });
}

void MySoundManager::rePlayBGM(bool fromSystem) {
    music_.paused.set(fromSystem, false);
    MySound* track = music_.find(currentBGM_);
    // If both the game and the system have paused, the first to resume only clears its own flag,
    // and the second restarts the track.
    if (!music_.paused.any() && track) track->_rePlay();
}

void MySoundManager::rePlaySEAll(bool fromSystem) {
    effects_.paused.set(fromSystem, false);
    if (!effects_.paused.any() && !isSuspended()) effects_.forEach(&MySound::_rePlay);
}

void MySoundManager::dropPausedSEAll() {
    if (!effects_.paused.game) return;
    effects_.paused.set(false, false);
    effects_.forEach([this](MySound& effect) {
        if (effect.isChudan()) stop(effect);
    });
}

// Each sound keeps the switch itself, so one that is not playing now will also start at volume 0
// later.
void MySoundManager::switchVolume(Kind& kind, bool on) {
    if (!isSuspended()) kind.forEach(on ? &MySound::volumeEnable : &MySound::volumeDisable);
}

void MySoundManager::mute(bool fromSystem) {
    setMuted(fromSystem, true);
}

void MySoundManager::unMute(bool fromSystem) {
    setMuted(fromSystem, false);
}

void MySoundManager::setMuted(bool fromSystem, bool muted) {
    muted_.set(fromSystem, muted);
    for (const Kind* kind : {&music_, &effects_}) {
        kind->forEach([muted](MySound& sound) { sound.mute(muted); });
    }
}

// Only the levels are set here; the sounds take them when changeMasterVol() runs.
void MySoundManager::loadLevels() {
    save::Data& saved = main.so->data;
    if (saved[LEVELS_INITIALISED_KEY].toInt() == 0) {
        saved[LEVELS_INITIALISED_KEY] = saved[music_.levelKey] = saved[effects_.levelKey] = 1;
        main.so->flush();
    }
    for (Kind* kind : {&music_, &effects_}) {
        kind->level = validLevel(saved[kind->levelKey].toNumber());
    }
}

void MySoundManager::setLevel(Kind& kind, double level) {
    // 0.756 becomes 75.6, then 75, then 0.75; 1.7 is clamped to 1.
    kind.level = validLevel(std::trunc(level * LEVEL_STEPS) / LEVEL_STEPS);
    main.so->data[kind.levelKey] = kind.level;
    changeMasterVol();
    // Each change restarts the countdown, so a quick run of changes is written out once, after the
    // last.
    framesUntilSave_ = main.fps;
}

void MySoundManager::changeMasterVol() {
    for (const Kind* kind : {&music_, &effects_}) {
        kind->forEach([kind](MySound& sound) { sound.changeMasterVol(kind->level); });
    }
}

void MySoundManager::sound_loop() {
    // With fps at 30, the save falls on the 30th call after the change. The countdown runs on
    // while the app is suspended.
    if (framesUntilSave_ > 0 && --framesUntilSave_ == 0) main.so->flush();
    // Effects need no step here, since playSE() starts them without a fade.
    if (!isSuspended()) music_.forEach(&MySound::sound_loop);
}

}  // namespace sound
