#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

class TextManager;

/// A table that is missing or cannot be used. The message names the file and the row.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's fixed content: stages, hints and stickers. Stage numbers, hint numbers, slots and global sticker
/// numbers count from 1; a reader answers 0 or "" for one that is out of range.
class Tables {
public:
    // Stage states. A stage counts as cleared from STEP_CLEAR_TAIKI on.
    static constexpr int STEP_MIKAIHO = 0;      ///< Locked.
    static constexpr int STEP_KAIHO_TAIKI = 1;  ///< Unlocked; the select screen has yet to show it.
    static constexpr int STEP_NEW = 2;          ///< Marked NEW until it is first chosen.
    static constexpr int STEP_TAIKI = 3;        ///< Playable, not cleared.
    static constexpr int STEP_CLEAR_TAIKI = 4;  ///< Cleared; the select screen has yet to show it.
    static constexpr int STEP_CLEAR = 5;

    // Sticker states; 0 stands for no such sticker.
    static constexpr int STICKER_STEP_HINT_KAIHO = 1;  ///< Not owned.
    static constexpr int STICKER_STEP_KAIHO = 100;     ///< Owned.

    // What a save has room for.
    static constexpr int STAGE_LIMIT = 50;
    static constexpr int HINT_LIMIT = 3;
    static constexpr int STICKER_LIMIT = 10;

    static constexpr const char* STAGE_FILE = "stageData.txt";
    static constexpr const char* HINT_FILE = "hintData.txt";
    static constexpr const char* STICKER_FILE = "stickerData.txt";

    /// Parses the three files, which `texts` must hold. Throws `TableError`.
    explicit Tables(const TextManager& texts);

    /// The number in an end tag: 3 for "BAD3", 0 for "CLEAR".
    static int numberExp(std::string_view endTag);

    int getStageNum() const { return static_cast<int>(stages_.size()); }
    int getMaximumStageNum() const { return getStageNum(); }

    int getSaveNo(int stageNo) const { return stage(stageNo).saveNo; }
    const std::string& getStageTag(int stageNo) const { return stage(stageNo).tag; }
    const std::string& getStageName(int stageNo) const { return stage(stageNo).title; }
    int getStageTile(int stageNo) const { return stage(stageNo).tile; }
    int getStageTileStandard(int stageNo) const { return stage(stageNo).firstTile; }
    int getStageIsMoveBtn(int stageNo) const { return stage(stageNo).isMoveButton; }
    int getStageIsUpDownBtn(int stageNo) const { return stage(stageNo).isUpDownButton; }
    int getStageIsStartBtn(int stageNo) const { return stage(stageNo).isStartButton; }
    int getClearPosX(int stageNo) const { return stage(stageNo).clearX; }
    int getClearPosY(int stageNo) const { return stage(stageNo).clearY; }
    int getClearRotation(int stageNo) const { return stage(stageNo).clearR; }
    int getStageTileRetry(int stageNo) const { return stage(stageNo).retry; }
    int getChangeLogo(int stageNo) const { return stage(stageNo).logo; }
    int tileL120(int stageNo) const { return stage(stageNo).tileL120; }
    int getNewPosX(int stageNo) const { return stage(stageNo).newX; }
    int getNewPosY(int stageNo) const { return stage(stageNo).newY; }
    static int getDispStageNo(int stageNo) { return stageNo - stageNo / 6; }

    /// How many hints the stage offers. A tag without a row gets the count of the first row.
    int getHintNum(std::string_view tag) const;
    /// "none" for an unused slot; "" for a tag without a row.
    std::string getHintContent(std::string_view tag, int hintNo) const;

    int getStickerMax() const { return static_cast<int>(stickers_.size()); }
    /// How many stickers the stage has.
    int getStickerNum(int stageNo) const { return stage(stageNo).stickerCount; }
    /// The global number of a stage's slot.
    int getStickerNo(int stageNo, int slot) const;
    int getStickerStageNo(int stickerNo) const { return sticker(stickerNo).stageNo; }
    int getStickerSlot(int stickerNo) const { return sticker(stickerNo).slot; }
    const std::string& getStickerName(int stickerNo) const { return sticker(stickerNo).title; }
    const std::string& getStickerHint(int stickerNo) const { return sticker(stickerNo).hint; }
    int getStickerRarity(int stickerNo) const { return sticker(stickerNo).rarity; }

private:
    struct Stage {
        int saveNo;
        std::string tag, title;
        int tile, firstTile, isMoveButton, isUpDownButton, isStartButton;
        int clearX, clearY, clearR, retry, logo, tileL120, newX, newY;
        int stickersBefore, stickerCount;
    };
    struct Hints {
        std::string tag;
        std::array<std::string, HINT_LIMIT> texts;
    };
    struct Sticker {
        int stageNo, slot;
        std::string title, hint;
        int rarity;
    };

    void loadStageData(const TextManager& texts);
    void loadHintData(const TextManager& texts);
    void loadStickerNameData(const TextManager& texts);

    const Stage& stage(int stageNo) const;
    const Sticker& sticker(int stickerNo) const;
    const Hints* findHints(std::string_view tag) const;

    std::vector<Stage> stages_;
    std::vector<Hints> hints_;
    std::vector<Sticker> stickers_;
};

}  // namespace progress
