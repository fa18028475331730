#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progress/PlayData.h"
#include "progress/Tables.h"

namespace progress {

/// The player's progress and the rules that change it. A change is written by the next `_loop`, a hint at once.
/// States are the constants of `Tables`. Readers answer 0 or "" for a stage, slot or sticker that does not exist.
class Pro {
    PlayData saved_;

public:
    static constexpr int SELECT_PAGE_MAX = 8;
    static constexpr int STICKER_NO_KETA_MAX = 3;
    /// How many owned stickers open the hidden stage.
    static constexpr int COMPLETE_KAIHO_CNT = 100;
    /// The review flag and the sticker-goal flag once they will never prompt again.
    static constexpr int PROMPT_DONE = 100;

    Pro(save::BaseSharedObject& so, const Tables& tables);
    Pro(const Pro&) = delete;
    Pro& operator=(const Pro&) = delete;

    /// Start-up, in this order: the flags, then the stages.
    void createPlayData();
    void addToPlayData();
    /// Writes the progress if it changed. Called every frame by the screens that change it.
    void _loop();

    // Stages

    /// Chooses the stage to play, which takes its NEW mark away.
    void setStageSelectNo(int stageNo);
    int getStageSelectNo() const { return stageSelectNo_; }
    /// The stage last chosen; 1 before any.
    int getLastStageNo();
    int checkStageStat(int stageNo) const;
    int getStageState(int saveNo) const;
    bool isStageCleared(int saveNo) const { return getStageState(saveNo) >= Tables::STEP_CLEAR_TAIKI; }
    /// Takes only the steps 0-1, 1-2, 1-3, 2-3, 3-4 and 4-5.
    void changeStageStat(int stageNo, int stat);
    int getPageMax() const { return SELECT_PAGE_MAX; }

    // The end of a stage

    /// Ends the play with a tag such as "CLEAR1" or "BAD3": its stickers become owned and stages unlock.
    void setEndFlg(std::string_view endTag);
    /// Ends the ending stage, which has no end tag.
    void setLastEndFlg();
    /// Selects the ending stage and awards its sticker.
    void getLastSticker();
    void tutorialEnd();
    /// True while the tutorial is still to be played.
    bool getTutorialFlg() const { return saved_.isTutorial == 0; }

    // Stickers

    /// Notes a slot of the selected stage as earned. It is owned only once the play reaches `setEndFlg`.
    void setStickerStatGameScene(int slot);
    void stickerArrReset();
    void resetNewflg() { newgetFlg_ = false; }
    bool getNewflg() const { return newgetFlg_; }
    int getStickerStat(int stickerNo) const;
    int getStickerLocal(int stickerNo) const;
    int getStickerStatLocal(int stageNo, int slot) const;
    /// 0, followed by the global numbers of the stage's stickers that are not owned.
    std::vector<int> getStageSticker(int stageNo) const;
    /// The sticker's art name, such as "STICKER_BMP_RAIN_2".
    std::string getStickerTag(int stickerNo) const;
    /// The art name of a stage's sticker slot.
    static std::string stickerTagOf(std::string_view stageTag, int slot);
    /// "No.007" for 7.
    static std::string hoseiStickerNo(int stickerNo);
    int getStickerMAX() const;
    /// How many stickers are owned.
    int getStickerGetMAX() const;
    /// Every sticker is owned and the hidden stage is cleared.
    bool checkStickerComp() const;
    /// 0 until the ending stage is cleared; then 1 short of the sticker goal and 2 with it.
    int checkStickerPop() const;

    // Hints

    void setHintKaihoFlg(int saveNo, int hintNo);
    int getHintKaihoFlg(int saveNo, int hintNo) const;

    // When the select screen's pop-ups are due

    bool getReviewTiming() const;
    /// The same answer twice in a row stores PROMPT_DONE.
    void setReviewFlg(int value);
    int getReviewFlg() const { return saved_.reviewFlg; }
    bool getAdPopOpenTiming() const;
    void finishAboutAdPop();
    /// The `checkStickerPop` notice that is due, or 0.
    int getStickerYudoTiming() const;
    void setStickerYudoFlg(int value);
    void finishCompletePop();

    // Interstitials

    bool checkInterConditions(int limit = 3) const { return clearedCount() >= limit; }
    /// 1 from a clear until it is reset.
    int getInterClearFlg() const { return interClearFlg_; }
    void resetInterClearFlg() { interClearFlg_ = 0; }

    // Kept only while the app runs

    /// 1 makes the next stage start a retry.
    void setRetryFlg(int value) { isRetryFlg_ = value; }
    int getRetryFlg() const { return isRetryFlg_; }
    void setNextFlg(int value) { isNextFlg_ = value; }
    int getNextFlg() const { return isNextFlg_; }
    void setChangeBGMFlg(int value) { isChangeBGMFlg_ = value; }
    int getChangeBGMFlg() const { return isChangeBGMFlg_; }
    void setSceneChangeTimingFlg(std::string from) { isSceneChangeTimingFlg_ = std::move(from); }

    void playMainBgm();
    /// Turns at signs into line breaks and "none" into "".
    static std::string kaigyo_henkan(const std::string& text);

    // For developers; they act only with TEST_DEBUG.

    void testStickerKaiho(int stageNo);
    void testAllKaiho();

    /// The number of stages. The last is the hidden stage, the one before it the ending stage.
    const int STAGE_MAX;
    const int& completeFlg = saved_.completeFlg;
    const int& aboutAdFlg = saved_.aboutAdFlg;

    std::vector<int> RESULT_STICKER_ARR;      ///< The stickers earned in this play, ascending.
    std::vector<int> RESULT_NEW_STICKER_ARR;  ///< Those of them that were not owned before.
    int lastStickerPage = 1;
    int StopBgm = 0;      ///< A stage's memory, across retries, of how its music was stopped.
    int GameStepFlg = 0;  ///< A stage's checkpoint across retries.
    bool cameraVisible = true;

    // Developer switches, all 0 in a release.
    int TEST_MODE = 0;     ///< A new save starts 1: finished, 2: before the ending stage, 3: before the hidden stage.
    int TUTORIAL_OFF = 0;  ///< The tutorial counts as played.
    int TEST_DEBUG = 0;    ///< Shows the developer buttons.
    int NOAD_MODE = 0;     ///< Every video ad counts as watched.

private:
    int endingStageNo() const { return STAGE_MAX - 1; }
    int hiddenStageNo() const { return STAGE_MAX; }
    int clearedCount() const;

    void openFirstStages(bool firstInstall);
    void applyTestMode();
    void clearSelectedStage();
    void unlockNextStage();
    void unlockHiddenStage();
    void awardSticker(int stickerNo);
    void change(int& savedValue, int value);

    const Tables& tables_;
    bool stagesLoaded_ = false;
    bool soFlushFlg_ = false;
    int stageSelectNo_ = 0;
    bool newgetFlg_ = false;
    int interClearFlg_ = 0;
    int isRetryFlg_ = 0;
    int isNextFlg_ = 0;
    int isChangeBGMFlg_ = 0;
    std::string isSceneChangeTimingFlg_;
};

}  // namespace progress
