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
    /// Gives the store rows for every stage that has none, then reads all stages. New rows start with
    /// no sticker owned, except those of the stages up to `ownedThrough`.
    void loadStages(int ownedThrough);
    /// True only once in the life of a save: the caller is to open the first stages.
    bool takeFirstInstall();

    /// Writes the flags, the stage states and the stickers.
    void store();
    void storeFlags();
    /// Unlocks a hint and writes it at once.
    void storeHint(int saveNo, int hintNo);

    bool hasStage(int saveNo) const { return saveNo >= 1 && saveNo <= tables_.getStageNum(); }
    bool hasHint(int saveNo, int hintNo) const {
        return hasStage(saveNo) && hintNo >= 1 && hintNo <= Tables::HINT_LIMIT;
    }

    std::array<Stage, Tables::STAGE_LIMIT + 1>
        stages{};  ///< By save number, which `Tables` keeps equal to the stage number.
    int lastStageNo = 0;
    int isTutorial = 0;  ///< 1 once the tutorial has been played.
    int reviewFlg = 0;
    int stickerYudoFlg = 0;
    int completeFlg = 0;
    int aboutAdFlg = 0;

private:
    void createRows(int saveNo, int stickerStat);
    bool takeFromStock(int stageNo);
    Stage readStage(int saveNo) const;

    save::BaseSharedObject& so_;
    const Tables& tables_;
};

}  // namespace progress
