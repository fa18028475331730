#pragma once

#include <array>

#include "progress/Tables.h"

namespace save {
class BaseSharedObject;
}

namespace progress {

/// The saved part of the player's progress, and how it lies in the store. The rules that change it are `Pro`'s.
class PlayData {
public:
    /// One stage. Hints and slots count from 1, so entry 0 of both is unused.
    struct Stage {
        int stat = Tables::STEP_MIKAIHO;
        std::array<int, Tables::HINT_LIMIT + 1> hints{};
        std::array<int, Tables::STICKER_LIMIT + 1> stickers{};
    };

    PlayData(save::BaseSharedObject& so, const Tables& tables) : so_(so), tables_(tables) {}

    /// Stores the first-run defaults if there are none, then reads the flags.
    void loadFlags();
    /// Gives the store rows for every stage that has none, then reads all stages.
    void loadStages();
    /// True only once in the life of a save: the caller is to open the first stages.
    bool takeFirstInstall();

    /// Writes the flags, the stage states and the stickers. False when the store could not.
    bool store();
    /// Unlocks a hint and writes it at once.
    void storeHint(int saveNo, int hintNo);

    bool hasStage(int saveNo) const { return saveNo >= 1 && saveNo <= tables_.getStageNum(); }

    std::array<Stage, Tables::STAGE_LIMIT + 1> stages{};  ///< By save number.
    int lastStageNo = 0;
    int isTutorial = 0;  ///< 1 once the tutorial has been played.
    int reviewFlg = 0;
    int stickerYudoFlg = 0;
    int completeFlg = 0;
    int aboutAdFlg = 0;

private:
    void createRows(int saveNo);
    bool takeFromStock(int stageNo);
    Stage readStage(int saveNo) const;

    save::BaseSharedObject& so_;
    const Tables& tables_;
};

}  // namespace progress
