/*
 * Keeps time in place of a sound device: a voice notes the clock when a pass starts, and its
 * position is the pass's offset plus the time since, held at the recording's length. Loading opens
 * a recording just to learn that length. A pass that runs out completes when a poll finds it at
 * its end, so its callback runs from polling.
 */
#include "platform/SilentAudio.h"

#include <algorithm>
#include <utility>

#include "platform/Clock.h"

namespace platform {

class SilentAudio::SilentVoice final : public Voice {
public:
    SilentVoice(SilentAudio& audio, std::string name, double lengthMs)
        : Voice(audio), audio_(audio), name_(std::move(name)), lengthMs_(lengthMs) {}

    Channel* play(Pass pass) override {
        // This comes before the pass is moved from. A refused pass is stored too, but the voice
        // does not run and the caller gets null.
        running_ = audio_.admit({name_, pass.offsetMs, pass.volume});
        pass_ = std::move(pass);
        startedMs_ = audio_.clock_.elapsedMs();
        return running_ ? this : nullptr;
    }

    double positionMs() const override {
        // From offset 500, 300 ms after the start, a recording of 700 ms gives min(800, 700) =
        // 700.
        return std::min(pass_.offsetMs + static_cast<double>(audio_.clock_.elapsedMs() - startedMs_), lengthMs_);
    }
    double volume() const override { return pass_.volume; }
    void setVolume(double volume) override { pass_.volume = volume; }
    void stop() override { running_ = false; }

    void poll() override {
        if (!running_ || positionMs() < lengthMs_) return;
        running_ = false;
        // The callback is taken out first, so it can play this voice again without destroying
        // itself while it runs.
        if (const auto complete = std::exchange(pass_.onComplete, nullptr)) complete();
    }

    bool isRunning() const { return running_; }
    const std::string& name() const { return name_; }

private:
    SilentAudio& audio_;
    std::string name_;
    double lengthMs_;
    Pass pass_;
    std::int64_t startedMs_ = 0;
    bool running_ = false;
};

std::unique_ptr<Sound> SilentAudio::load(const std::string& name) {
    const auto length = lengthMs(name);
    return length ? std::make_unique<SilentVoice>(*this, name, *length) : nullptr;
}

std::vector<SilentAudio::Playing> SilentAudio::playing() const {
    std::vector<Playing> passes;
    for (const Voice* any : voices()) {
        const auto& voice = static_cast<const SilentVoice&>(*any);
        if (voice.isRunning()) passes.push_back({voice.name(), voice.positionMs(), voice.volume()});
    }
    return passes;
}

std::optional<double> SilentAudio::lengthMs(const std::string& name) {
    if (const auto known = lengths_.find(name); known != lengths_.end()) return known->second;
    const auto file = folder_.open(name);
    if (!file) return std::nullopt;
    return lengths_[name] = file->toMs(file->frames());
}

}  // namespace platform
