/*
 * Draws tap ripples from a fixed pool of effects created up front. The pointer handler just notes
 * the latest click, and the frame handler advances the effects and then starts a free one there.
 */
#include "shell/TapEffectManager.h"

#include <algorithm>
#include <utility>

#include "ads/AdManager.h"
#include "engine/Runtime.h"
#include "shell/BaseLoading.h"
#include "shell/EffectMC.h"
#include "shell/Main.h"
#include "shell/SceneController.h"

namespace shell {

TapEffectManager::TapEffectManager(Main& main) : main_(main) {
    for (auto& effect : effects) {
        effect = main.emplaceChild<EffectMC>();
    }
    everyFrame_ = main.runtime.onFrame([this] { onFrame(); });
    everyTap_ = main.onPointer([this](const engine::PointerEvent& event) {
        if (event.type == engine::PointerType::CLICK) tapPos = event.stage;
    });
}

void TapEffectManager::onFrame() {
    // Taken out even if no ripple may be shown, so a tap made under the curtain does not appear
    // after it opens.
    const auto tap = std::exchange(tapPos, std::nullopt);
    for (const auto& effect : effects) {
        effect->playLoop();
    }
    if (!tap || !checkEffectDispCondition()) return;
    const auto free = std::ranges::find_if_not(effects, &EffectMC::isDisp);
    // With all 30 effects in use, the tap is dropped.
    if (free != effects.end()) (*free)->startAnim(tap->x, tap->y);
}

bool TapEffectManager::checkEffectDispCondition() const {
    const ads::AdManager& ads = *main_.adManager;
    return !main_.sceneController->loading->isShown() && !ads.isShownInterAdMC() && !ads.isShownJishaZengamen() &&
           !ads.isShownJishaWall() && !ads.isPlayingVideoAd();
}

}  // namespace shell
