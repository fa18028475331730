#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Subscription.h"

namespace shell {
class Main;
}

namespace sound {

class MySound;

/// The playback engine: one current music track, any number of effects, and the ways to silence them.
///
/// Unknown names are ignored. So is every request to play, stop, release or switch the volume while the app is
/// suspended; pausing, resuming music and muting act regardless.
class MySoundManager {
public:
    explicit MySoundManager(shell::Main& main);
    ~MySoundManager();

    /// The first registration of a name stays. Nothing is loaded.
    void addSE(std::string_view seName, std::string_view soundClass, double startTime, int loops, double volume);
    void addBGM(std::string_view bgmName, std::string_view soundClass, double startTime, int loops, double volume);

    /// Replaces the current track, unless it is this one and is not fading out.
    void playBGM(std::string_view bgmName) { playFadeBGM(bgmName, 0); }
    void playFadeBGM(std::string_view bgmName, int msec);
    void stopBGM();
    /// The track stays current until it has faded out.
    void stopFadeBGM(int msec);
    /// "" when there is none.
    const std::string& currentBGM() const { return currentBGM_; }

    /// Starts or restarts an effect. When the cache is full, the effect that was started longest ago is stopped.
    void playSE(std::string_view seName);
    void stopSE(std::string_view seName);
    void stopSEAll();
    /// Releases every sound that is not playing, paused ones too.
    void no_play_del_all();

    /// The game and the system pause apart; sounds resume where they were once neither holds them.
    void chudanBGM(bool fromSystem = false);
    void rePlayBGM(bool fromSystem = false);
    void chudanSEAll(bool fromSystem = false);
    void rePlaySEAll(bool fromSystem = false);
    /// Ends the game's pause of the effects without resuming them: the effects it held are stopped.
    void dropPausedSEAll();

    /// The player's switch: sounds run on at volume 0, fade-ins stand still and fade-outs go on unheard.
    void volOffBGM() { switchVolume(music_, false); }
    void volOnBGM() { switchVolume(music_, true); }
    void volOffSE() { switchVolume(effects_, false); }
    void volOnSE() { switchVolume(effects_, true); }

    /// Holds every sound at volume 0. Either source's `unMute` brings them all back.
    void mute(bool fromSystem = false);
    void unMute(bool fromSystem = false);
    bool isMuted() const { return muted_.any(); }
    bool isMutedFromSystem() const { return muted_.system; }

    /// The levels of music and effects, from 0 to 1. A new level is saved once it has stood for a second.
    double bgmVol() const { return music_.level; }
    double seVol() const { return effects_.level; }
    void setBgmVol(double level) { setLevel(music_, level); }
    void setSeVol(double level) { setLevel(effects_, level); }
    /// Gives every sound the level of its kind.
    void changeMasterVol();

    void traceEnable() { tracing_ = true; }
    void traceDisable() { tracing_ = false; }
    bool isTraceEnabled() const { return tracing_; }

    /// The effect or track of this name, or null.
    const MySound* find(std::string_view name) const;

    /// The effects and tracks that were asked to play and are not in the table, for tools that look for mistakes.
    const std::set<std::string>& unknownNames() const { return unknownNames_; }

    /// How many started effects stay loaded.
    std::size_t cacheSEMax = 5;

private:
    /// Which of the two sources asks for something.
    struct Sources {
        void set(bool fromSystem, bool asks) { (fromSystem ? system : game) = asks; }
        bool any() const { return game || system; }

        bool game = false;
        bool system = false;
    };

    /// Music, or effects.
    struct Kind {
        MySound* find(std::string_view name) const;
        void forEach(const std::function<void(MySound&)>& action) const;

        const char* levelKey;
        std::map<std::string, std::unique_ptr<MySound>, std::less<>> sounds;
        Sources paused;
        double level = 1;
    };

    bool isSuspended() const;
    void add(Kind& kind, std::string_view name, std::string_view soundClass, double startTime, int loops,
             double volume);
    void cache(MySound& effect);
    void stop(MySound& sound);
    void pause(Kind& kind, bool fromSystem);
    void switchVolume(Kind& kind, bool on);
    void setMuted(bool fromSystem, bool muted);
    void loadLevels();
    void setLevel(Kind& kind, double level);
    void sound_loop();

    shell::Main& main;
    Kind music_;
    Kind effects_;
    std::string currentBGM_;
    std::set<std::string> unknownNames_;
    std::vector<MySound*> cacheSEArray;
    Sources muted_;
    /// Frames until a changed level is saved; 0 when none waits.
    int framesUntilSave_ = 0;
    bool tracing_ = false;
    engine::Subscription everyFrame_;
};

}  // namespace sound
