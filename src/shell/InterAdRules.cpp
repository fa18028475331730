/*
 * Decides whether a scene change may carry an interstitial and how long ago the last one must have
 * been. `Main::interAdCheckCallback` asks `allowsChange` first and `takeRequiredGapSec` only after
 * a yes, because the second call changes `pro`.
 */
#include "shell/InterAdRules.h"

#include "progress/Pro.h"

namespace shell::InterAdRules {

namespace {

constexpr int MIN_CLEARED_STAGES = 3;
constexpr int ENDING_STAGE_NO = 31;
constexpr std::int64_t GAP_SEC = 120;
constexpr std::int64_t GAP_AFTER_CLEAR_SEC = 60;

bool hasJustSeenEnding(const progress::Pro& pro) {
    return pro.getStageSelectNo() == ENDING_STAGE_NO &&
           pro.checkStageStat(ENDING_STAGE_NO) == progress::Tables::STEP_CLEAR_TAIKI;
}

}  // namespace

bool allowsChange(const progress::Pro& pro, std::optional<SceneId> from, SceneId to) {
    if (!from || !pro.checkInterConditions(MIN_CLEARED_STAGES)) return false;
    const auto involves = [&](SceneId scene) { return from == scene || to == scene; };
    if (involves(SceneId::TITLE) || involves(SceneId::STICKER)) return false;
    if (from == SceneId::SELECT && to == SceneId::GAME) return false;
    return !(from == SceneId::GAME && to == SceneId::SELECT && hasJustSeenEnding(pro));
}

// With the clear flag above 0 this gives 60 and resets the flag, so the next call gives 120 again.
std::int64_t takeRequiredGapSec(progress::Pro& pro) {
    if (pro.getInterClearFlg() <= 0) return GAP_SEC;
    pro.resetInterClearFlg();
    return GAP_AFTER_CLEAR_SEC;
}

}  // namespace shell::InterAdRules
