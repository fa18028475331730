/*
 * Applies the rules of progress to the data in `PlayData`: which stages open, which stickers are
 * owned and when prompts are due. After the two start-up calls, a play begins by selecting a
 * stage, gathers earned stickers in the result lists, and ends in `setEndFlg` or `setLastEndFlg`,
 * which award them and unlock stages. Most changes only raise a flag, and the next `_loop` writes
 * them all together. Stage states move through a fixed table of steps, except at start-up and in
 * the developer functions, which set them directly.
 */
#include "progress/Pro.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "server/SysUtil.h"
#include "shell/Main.h"
#include "sound/SoundMaster.h"
#include "tarnkit/utility/Str.h"

namespace progress {

namespace {

namespace Str = tarnkit::Str;
namespace SysUtil = server::SysUtil;

constexpr int FIRST_OPEN_STAGES = 5;
// Bad endings with a higher number share this slot.
constexpr int LAST_BAD_ENDING_SLOT = 5;
constexpr int CLEARS_BEFORE_REVIEW = 5;
constexpr int CLEARS_BEFORE_ABOUT_ADS = 3;
constexpr int OWNED = Tables::STICKER_STEP_KAIHO;

// The answers of `checkStickerPop`.
constexpr int SHORT_OF_GOAL = 1;
constexpr int GOAL_REACHED = 2;

// Values of TEST_MODE.
constexpr int BEFORE_ENDING = 2;
constexpr int BEFORE_HIDDEN_STAGE = 3;

// Each pair is a state and one that may follow it. No pair leads backwards, so a late or repeated
// request cannot undo progress.
constexpr std::pair<int, int> STAGE_TRANSITIONS[] = {
    {Tables::STEP_MIKAIHO, Tables::STEP_KAIHO_TAIKI}, {Tables::STEP_KAIHO_TAIKI, Tables::STEP_NEW},
    {Tables::STEP_KAIHO_TAIKI, Tables::STEP_TAIKI},   {Tables::STEP_NEW, Tables::STEP_TAIKI},
    {Tables::STEP_TAIKI, Tables::STEP_CLEAR_TAIKI},   {Tables::STEP_CLEAR_TAIKI, Tables::STEP_CLEAR},
};

// Keeps the list ascending and free of duplicates: adding 5 to 3 and 8 gives 3, 5, 8, and adding 8
// again changes nothing.
void insertSortedOnce(std::vector<int>& numbers, int number) {
    const auto place = std::ranges::lower_bound(numbers, number);
    if (place == numbers.end() || *place != number) numbers.insert(place, number);
}

}  // namespace

// `completeFlg` and `aboutAdFlg` refer into `saved_`, which is declared ahead of them and so is
// built before they bind.
Pro::Pro(save::BaseSharedObject& so, const Tables& tables)
    : saved_(so, tables), STAGE_MAX(tables.getStageNum()), tables_(tables) {}

void Pro::createPlayData() {
    saved_.loadFlags();
    // TUTORIAL_OFF has to be set before this call to have an effect here.
    if (TUTORIAL_OFF > 0 && getTutorialFlg()) {
        saved_.lastStageNo = 1;
        saved_.isTutorial = 1;
        saved_.storeFlags();
    }
}

void Pro::addToPlayData() {
    // Later calls return at once; loading again would replace changes that are not yet written.
    if (std::exchange(stagesLoaded_, true)) return;

    // Before the ending, only the stages ahead of it start with their stickers; the other test
    // modes give those of all stages. This matters only for stages that have no rows yet.
    const int ownedThrough = TEST_MODE == BEFORE_ENDING ? endingStageNo() - 1 : STAGE_MAX;
    saved_.loadStages(TEST_MODE > 0 ? ownedThrough : 0);
    const bool firstInstall = saved_.takeFirstInstall();
    // The test mode comes second because it overwrites the states set here.
    openFirstStages(firstInstall);
    if (firstInstall && TEST_MODE > 0) applyTestMode();
    saved_.store();
}

void Pro::openFirstStages(bool firstInstall) {
    // Also on later starts: a save whose list of states was lost would leave nothing to play.
    for (int stageNo = 1; stageNo <= std::min(FIRST_OPEN_STAGES, STAGE_MAX); ++stageNo) {
        int& stat = saved_.stages[stageNo].stat;
        // Sets the state directly, as the table has no step from locked to playable. Taking the
        // larger value keeps a stage that is already further on, for instance a cleared one.
        if (firstInstall || stat == Tables::STEP_MIKAIHO) stat = std::max(stat, Tables::STEP_TAIKI);
    }
    if (firstInstall && tables_.getStickerNum(1) > 0) saved_.stages[1].stickers[1] = OWNED;
}

// Clears everything, then sets the last two stages and the prompts back to fit the mode. Before
// the ending, the sticker notice is left able to appear; before the hidden stage, the review and
// ad prompts are.
void Pro::applyTestMode() {
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        saved_.stages[stageNo].stat = Tables::STEP_CLEAR;
    }
    int& ending = saved_.stages[endingStageNo()].stat;
    int& hidden = saved_.stages[hiddenStageNo()].stat;
    if (TEST_MODE == BEFORE_ENDING) {
        ending = Tables::STEP_KAIHO_TAIKI;
        hidden = Tables::STEP_MIKAIHO;
    } else {
        saved_.stickerYudoFlg = PROMPT_DONE;
    }
    if (TEST_MODE == BEFORE_HIDDEN_STAGE) {
        ending = Tables::STEP_CLEAR_TAIKI;
        hidden = Tables::STEP_KAIHO_TAIKI;
        saved_.lastStageNo = endingStageNo();
    } else {
        saved_.reviewFlg = PROMPT_DONE;
        saved_.aboutAdFlg = 1;
    }
}

void Pro::_loop() {
    // Until the stages are loaded the flag stays raised and nothing is written, since `store`
    // would put the default states over the saved ones.
    if (stagesLoaded_ && std::exchange(soFlushFlg_, false)) saved_.store();
}

// Only a real difference asks for a write, so setting the same value every frame costs no flush.
void Pro::change(int& savedValue, int value) {
    if (std::exchange(savedValue, value) != value) soFlushFlg_ = true;
}

void Pro::setStageSelectNo(int stageNo) {
    stageSelectNo_ = stageNo;
    change(saved_.lastStageNo, stageNo);
    // Takes effect from unlocked or NEW only; a cleared stage that is chosen again stays cleared.
    changeStageStat(stageNo, Tables::STEP_TAIKI);
}

int Pro::getLastStageNo() {
    // Does not raise the write flag: the default reaches the save only along with some other
    // change.
    if (saved_.lastStageNo == 0) saved_.lastStageNo = 1;
    return saved_.lastStageNo;
}

int Pro::checkStageStat(int stageNo) const {
    return getStageState(tables_.getSaveNo(stageNo));
}

int Pro::getStageState(int saveNo) const {
    return saved_.hasStage(saveNo) ? saved_.stages[saveNo].stat : 0;
}

void Pro::changeStageStat(int stageNo, int stat) {
    // Raised even when the step is refused below, so a call may cause a write with no new state.
    soFlushFlg_ = true;
    if (saved_.hasStage(stageNo) && std::ranges::count(STAGE_TRANSITIONS, std::pair(getStageState(stageNo), stat))) {
        saved_.stages[stageNo].stat = stat;
    }
}

// Counts over the whole array; entry 0 and those past the last stage keep the locked state and add
// nothing.
int Pro::clearedCount() const {
    return static_cast<int>(std::ranges::count_if(
        saved_.stages, [](const PlayData::Stage& stage) { return stage.stat >= Tables::STEP_CLEAR_TAIKI; }));
}

void Pro::setEndFlg(std::string_view endTag) {
    const int number = Tables::numberExp(endTag);
    std::string kind(endTag);
    // Strips the number to leave the kind: "BAD3" becomes "BAD" with number 3. A tag without a
    // positive number is kept whole.
    if (const std::string digits = std::to_string(number); number > 0) kind.erase(kind.find(digits), digits.size());

    if (kind == "BAD") setStickerStatGameScene(std::min(number, LAST_BAD_ENDING_SLOT));
    if (kind == "CLEAR") clearSelectedStage();
    // The list is read but not emptied, so a result display can still show it until
    // `stickerArrReset`.
    for (const int stickerNo : RESULT_NEW_STICKER_ARR) {
        awardSticker(stickerNo);
    }
    // Comes after the awards, because the stickers just won may be the ones that reach the goal.
    unlockHiddenStage();
}

void Pro::clearSelectedStage() {
    const int lastStageNo = getLastStageNo();
    // Clearing earns the stage's last sticker slot. The hidden stage is left out.
    if (lastStageNo != hiddenStageNo()) setStickerStatGameScene(tables_.getStickerNum(lastStageNo));
    interClearFlg_ = 1;
    // Sent before the state changes, so it reports whether the stage had been cleared earlier.
    SysUtil::sendStageClearEvent(stageSelectNo_, isStageCleared(lastStageNo));
    // Replaying a cleared stage stops here, so only a first clear unlocks another stage.
    if (checkStageStat(stageSelectNo_) != Tables::STEP_TAIKI) return;
    changeStageStat(stageSelectNo_, Tables::STEP_CLEAR_TAIKI);
    unlockNextStage();
}

// Opens the lowest locked stage before the ending, one per call. The ending opens only when none
// of them is locked and all are cleared. With 30 stages, the loop covers 1 to 28 and the ending is
// 29.
void Pro::unlockNextStage() {
    bool allCleared = true;
    for (int stageNo = 1; stageNo < endingStageNo(); ++stageNo) {
        if (checkStageStat(stageNo) == Tables::STEP_MIKAIHO) return changeStageStat(stageNo, Tables::STEP_KAIHO_TAIKI);
        allCleared = allCleared && isStageCleared(stageNo);
    }
    if (allCleared) changeStageStat(endingStageNo(), Tables::STEP_KAIHO_TAIKI);
}

void Pro::unlockHiddenStage() {
    // Asking again once the stage is open does no harm, as the step is taken only from the locked
    // state.
    if (checkStickerPop() == GOAL_REACHED) changeStageStat(hiddenStageNo(), Tables::STEP_KAIHO_TAIKI);
}

void Pro::setLastEndFlg() {
    interClearFlg_ = 1;
    SysUtil::sendStageClearEvent(stageSelectNo_, isStageCleared(endingStageNo()));
    // The clear and the sticker both precede the unlock check, which needs the ending cleared and
    // counts owned stickers.
    changeStageStat(endingStageNo(), Tables::STEP_CLEAR_TAIKI);
    getLastSticker();
    unlockHiddenStage();
}

void Pro::getLastSticker() {
    // Changes the selection only; the saved last stage stays as it was.
    stageSelectNo_ = endingStageNo();
    awardSticker(tables_.getStickerNo(endingStageNo(), 1));
}

void Pro::tutorialEnd() {
    // A second call does nothing, so the tutorial's clear is counted once.
    if (!getTutorialFlg()) return;
    change(saved_.isTutorial, 1);
    setEndFlg("CLEAR");
}

// Lists every earned sticker, but only one not yet owned also enters the new list and raises the
// new mark. A slot without a sticker is ignored.
void Pro::setStickerStatGameScene(int slot) {
    const int stickerNo = tables_.getStickerNo(stageSelectNo_, slot);
    if (stickerNo == 0) return;
    insertSortedOnce(RESULT_STICKER_ARR, stickerNo);
    if (getStickerStat(stickerNo) == OWNED) return;
    newgetFlg_ = true;
    insertSortedOnce(RESULT_NEW_STICKER_ARR, stickerNo);
}

void Pro::awardSticker(int stickerNo) {
    // An owned sticker stops here, so its event is not sent again.
    if (getStickerStat(stickerNo) != Tables::STICKER_STEP_HINT_KAIHO) return;
    change(saved_.stages[tables_.getStickerStageNo(stickerNo)].stickers[getStickerLocal(stickerNo)], OWNED);
    SysUtil::sendEvent("StickerGet", stickerNo);
}

void Pro::stickerArrReset() {
    RESULT_STICKER_ARR.clear();
    RESULT_NEW_STICKER_ARR.clear();
}

int Pro::getStickerStat(int stickerNo) const {
    return getStickerStatLocal(tables_.getStickerStageNo(stickerNo), getStickerLocal(stickerNo));
}

int Pro::getStickerLocal(int stickerNo) const {
    return tables_.getStickerSlot(stickerNo);
}

int Pro::getStickerStatLocal(int stageNo, int slot) const {
    // The table lookup comes first and guards the array access: a slot without a sticker answers
    // 0.
    return tables_.getStickerNo(stageNo, slot) != 0 ? saved_.stages[stageNo].stickers[slot] : 0;
}

std::vector<int> Pro::getStageSticker(int stageNo) const {
    // The leading 0 puts the first missing sticker at index 1, and a complete stage gives a list
    // of one entry, not an empty one.
    std::vector<int> missing{0};
    for (int slot = 1; slot <= tables_.getStickerNum(stageNo); ++slot) {
        if (getStickerStatLocal(stageNo, slot) != OWNED) missing.push_back(tables_.getStickerNo(stageNo, slot));
    }
    return missing;
}

std::string Pro::getStickerTag(int stickerNo) const {
    const int slot = getStickerLocal(stickerNo);
    if (slot == 0) return "";
    return stickerTagOf(tables_.getStageTag(tables_.getStickerStageNo(stickerNo)), slot);
}

std::string Pro::stickerTagOf(std::string_view stageTag, int slot) {
    return fmt::format("STICKER_BMP_{}_{}", stageTag, slot);
}

std::string Pro::hoseiStickerNo(int stickerNo) {
    return "No." + Str::zeroPadding(stickerNo, STICKER_NO_KETA_MAX);
}

int Pro::getStickerMAX() const {
    return tables_.getStickerMax();
}

int Pro::getStickerGetMAX() const {
    int owned = 0;
    // Entries for slots that a stage does not have stay 0, since `readStage` fills only the real
    // ones.
    for (const PlayData::Stage& stage : saved_.stages) {
        owned += static_cast<int>(std::ranges::count(stage.stickers, OWNED));
    }
    return owned;
}

bool Pro::checkStickerComp() const {
    return getStickerGetMAX() >= getStickerMAX() && isStageCleared(hiddenStageNo());
}

int Pro::checkStickerPop() const {
    if (!isStageCleared(endingStageNo())) return 0;
    // With the ending cleared, 99 owned stickers are still short and 100 reach the goal.
    return getStickerGetMAX() < COMPLETE_KAIHO_CNT ? SHORT_OF_GOAL : GOAL_REACHED;
}

void Pro::setHintKaihoFlg(int saveNo, int hintNo) {
    if (!saved_.hasHint(saveNo, hintNo)) return;
    // Sent on each valid call, also for a hint that is already unlocked.
    SysUtil::sendStageHintEvent(saveNo, hintNo);
    saved_.storeHint(saveNo, hintNo);
}

int Pro::getHintKaihoFlg(int saveNo, int hintNo) const {
    return saved_.hasHint(saveNo, hintNo) ? saved_.stages[saveNo].hints[hintNo] : 0;
}

bool Pro::getReviewTiming() const {
    return saved_.reviewFlg == 0 && clearedCount() >= CLEARS_BEFORE_REVIEW;
}

void Pro::setReviewFlg(int value) {
    // From 0, a first answer of 1 stores 1, and a second answer of 1 stores PROMPT_DONE, which
    // ends the prompt.
    change(saved_.reviewFlg, value == saved_.reviewFlg ? PROMPT_DONE : value);
}

bool Pro::getAdPopOpenTiming() const {
    return aboutAdFlg == 0 && clearedCount() >= CLEARS_BEFORE_ABOUT_ADS;
}

void Pro::finishAboutAdPop() {
    if (aboutAdFlg == 0) change(saved_.aboutAdFlg, 1);
}

int Pro::getStickerYudoTiming() const {
    // The flag holds the last notice that was seen, so only a later one is due.
    const int notice = checkStickerPop();
    // With flag 0, notice 1 is due; once 1 is stored, nothing is due until notice 2. PROMPT_DONE
    // is above both, and a negative flag silences them too.
    return saved_.stickerYudoFlg >= 0 && notice > saved_.stickerYudoFlg ? notice : 0;
}

void Pro::setStickerYudoFlg(int value) {
    change(saved_.stickerYudoFlg, value);
}

void Pro::finishCompletePop() {
    if (completeFlg == 0) change(saved_.completeFlg, 1);
}

void Pro::playMainBgm() {
    shell::Main::getInstance()->soundMaster->playBGM("BGM_MAIN");
}

std::string Pro::kaigyo_henkan(const std::string& text) {
    // Accepts the plain and the full-width at sign: "a@b" becomes two lines parted by a carriage
    // return.
    return text == "none" ? "" : Str::replaceAll(Str::replaceAll(text, "@", "\r"), "＠", "\r");
}

void Pro::testStickerKaiho(int stageNo) {
    if (TEST_DEBUG <= 0) return;
    for (int slot = 1; slot <= tables_.getStickerNum(stageNo); ++slot) {
        // Bypasses `awardSticker`, so no sticker event is sent.
        change(saved_.stages[stageNo].stickers[slot], OWNED);
    }
}

void Pro::testAllKaiho() {
    if (TEST_DEBUG <= 0) return;
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        // Set directly because the step table would refuse a jump from locked to cleared.
        saved_.stages[stageNo].stat = Tables::STEP_CLEAR;
        saved_.stages[stageNo].hints.fill(1);
        testStickerKaiho(stageNo);
    }
    saved_.isTutorial = 1;
    saved_.lastStageNo = 1;
    saved_.reviewFlg = PROMPT_DONE;
    saved_.aboutAdFlg = 1;
    saved_.stickerYudoFlg = PROMPT_DONE;
    saved_.completeFlg = 0;
    // The fields above are assigned without `change`, so the write has to be requested here.
    soFlushFlg_ = true;
}

}  // namespace progress
