#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/Geometry.h"
#include "engine/Subscription.h"

namespace shell {

class EffectMC;
class Main;

/// Shows a ripple for every tap, unless the curtain or a full-screen ad is up. One ripple starts in a frame at most.
class TapEffectManager {
public:
    static constexpr int TAP_EFFECT_MAX = 30;

    explicit TapEffectManager(Main& main);

private:
    void onFrame();
    bool checkEffectDispCondition() const;

    Main& main_;
    std::array<std::shared_ptr<EffectMC>, TAP_EFFECT_MAX> effects;
    /// The last tap since the last frame.
    std::optional<engine::Point> tapPos;
    engine::Subscription everyFrame_;
    engine::Subscription everyTap_;
};

}  // namespace shell
