#pragma once

#include "menu/MenuFixture.h"

namespace ads {

using platform::DeviceKind;
using shell::SceneId;
using Results = std::vector<VideoAdResult>;

/// The app past its tutorial, on the select screen, with ads running.
class AdsFixture : public menu::MenuFixture {
protected:
    static constexpr int SECOND = engine::Runtime::DEFAULT_FRAME_RATE;

    explicit AdsFixture(platform::Settings settings = {}) : MenuFixture(std::move(settings)) { launch(); }

    void launch() {
        app.restart();
        clearThrough(0);
        arriveAt(SceneId::TITLE);
        goTo(SceneId::SELECT);
        app.step(SECOND);
    }
    void enterStage3() {
        pro().setStageSelectNo(3);
        pro().setRetryFlg(1);
        goTo(SceneId::GAME);
        app.step(2 * SETTLE_FRAMES);
    }

    AdManager& ads() const { return *app.main().adManager; }
    bool isSuspended() const { return app.runtime().frameRate() == 0; }
    void requestReward() { ads().playRewardedAd("Test", record()); }
    VideoAdCallback record() {
        return [this](VideoAdResult result) { results.push_back(result); };
    }
    /// For a test whose failures are meant to be logged.
    void forgiveErrors() { app.device.log.problems.clear(); }

    Results results;
};

}  // namespace ads
