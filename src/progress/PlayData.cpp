/*
 * Moves progress between the save's keyed values and plain arrays that the rules can index.
 * Loading first forces the stored lists into a known shape, then fills in missing rows, then
 * copies them out with out-of-range values corrected. Because of that, `loadFlags` has to run
 * before `loadStages`, and `store` belongs after both. Changes to the save's data stay in memory
 * until a flush, which `storeFlags` and `storeHint` perform.
 */
#include "progress/PlayData.h"

#include <algorithm>
#include <utility>

#include "save/BaseSharedObject.h"

namespace progress {

namespace {

using save::Value;

// States and row flags are lists by save number; hints and stickers hold one inner list per save
// number. The stock is a plain list of stage numbers, in no required order.
constexpr const char* STATES = "stageStatArr";
constexpr const char* HINTS = "hintKaihoArr";
constexpr const char* STICKERS = "stickerKaihoArr";
constexpr const char* HAS_ROWS = "initDataFlgArr";
constexpr const char* STOCK = "kaihoStageNoStock";

struct Flag {
    const char* key;
    int PlayData::*field;
};

// Loading and storing both walk this table, so a new flag needs one entry here and cannot be read
// without also being written.
constexpr Flag FLAGS[] = {
    {"lastStageNo", &PlayData::lastStageNo}, {"tutorial", &PlayData::isTutorial},
    {"reviewFlg", &PlayData::reviewFlg},     {"stickerYudoFlg", &PlayData::stickerYudoFlg},
    {"completeFlg", &PlayData::completeFlg}, {"aboutAdFlg", &PlayData::aboutAdFlg},
};

/// Never overwrites: a save that has lost only its "ini" or its row flags keeps its progress.
void setIfMissing(Value& stored, Value initial) {
    if (stored.isNull() || stored == Value("")) stored = std::move(initial);
}

/// Whatever a damaged save holds, as a general list of plain values: in any other shape it would not read back.
Value asFlatList(const Value& stored) {
    Value list = Value::list();
    for (const Value& entry : stored.items()) {
        // A nested list is replaced by an empty value, not dropped, so that later entries keep
        // their index.
        list.push(entry.isList() ? Value() : entry);
    }
    return list;
}

Value asListOfRows(const Value& stored) {
    Value list = Value::list();
    for (const Value& row : stored.items()) {
        list.push(asFlatList(row));
    }
    return list;
}

}  // namespace

void PlayData::loadFlags() {
    save::Data& data = so_.data;
    // The lists are repaired before anything indexes into them by stage.
    for (const char* key : {STATES, HAS_ROWS, STOCK}) {
        data[key] = asFlatList(data[key]);
    }
    for (const char* key : {HINTS, STICKERS}) {
        data[key] = asListOfRows(data[key]);
    }
    for (const auto& [key, field] : FLAGS) {
        this->*field = data[key].toInt();
    }
    // A stage number that the tables do not know becomes 0, which `Pro::getLastStageNo` turns into
    // stage 1.
    if (!hasStage(lastStageNo)) lastStageNo = 0;

    if (data["ini"].toInt() != 0) return;
    // Set before `storeFlags`, so that its flush saves the mark together with the defaults.
    data["ini"] = 1;
    setIfMissing(data["soundFlg"], 0);
    storeFlags();
}

void PlayData::loadStages(int ownedThrough) {
    for (int saveNo = 1; hasStage(saveNo); ++saveNo) {
        if (so_.data[HAS_ROWS].at(saveNo).toInt() <= 0) {
            createRows(saveNo, saveNo <= ownedThrough ? Tables::STICKER_STEP_KAIHO : Tables::STICKER_STEP_HINT_KAIHO);
        }
        stages[saveNo] = readStage(saveNo);
    }
}

void PlayData::createRows(int saveNo, int stickerStat) {
    save::Data& data = so_.data;
    data[HAS_ROWS][saveNo] = 1;
    // `takeFromStock` runs even when a state is already stored, so the stage leaves the stock in
    // either case.
    setIfMissing(data[STATES][saveNo], takeFromStock(saveNo) ? Tables::STEP_KAIHO_TAIKI : Tables::STEP_MIKAIHO);
    for (int hintNo = 1; hintNo <= Tables::HINT_LIMIT; ++hintNo) {
        setIfMissing(data[HINTS][saveNo][hintNo], 0);
    }
    // Fills every possible slot, also those beyond the stage's own stickers; `readStage` later
    // reads only the real ones.
    for (int slot = 1; slot <= Tables::STICKER_LIMIT; ++slot) {
        setIfMissing(data[STICKERS][saveNo][slot], stickerStat);
    }
}

// Removes one entry for the stage: a stock of 7 and 9 asked for 7 becomes just 9. A stage that is
// not in stock changes nothing.
bool PlayData::takeFromStock(int stageNo) {
    std::vector<Value> stock = so_.data[STOCK].items();
    const auto found = std::ranges::find(stock, stageNo, &Value::toInt);
    if (found == stock.end()) return false;
    stock.erase(found);
    so_.data[STOCK] = Value::list(std::move(stock));
    return true;
}

PlayData::Stage PlayData::readStage(int saveNo) const {
    save::Data& data = so_.data;
    Stage stage{.stat = std::clamp(data[STATES].at(saveNo).toInt(), Tables::STEP_MIKAIHO, Tables::STEP_CLEAR)};
    for (int hintNo = 1; hintNo <= Tables::HINT_LIMIT; ++hintNo) {
        stage.hints[hintNo] = data[HINTS].at(saveNo).at(hintNo).toInt() > 0;
    }
    for (int slot = 1; slot <= tables_.getStickerNum(saveNo); ++slot) {
        // Any stored value other than the owned one reads as not owned, so a damaged entry cannot
        // give an unknown state.
        const bool owned = data[STICKERS].at(saveNo).at(slot).toInt() == Tables::STICKER_STEP_KAIHO;
        stage.stickers[slot] = owned ? Tables::STICKER_STEP_KAIHO : Tables::STICKER_STEP_HINT_KAIHO;
    }
    return stage;
}

bool PlayData::takeFirstInstall() {
    // Marks the save in memory only; the `store` at the end of `Pro::addToPlayData` flushes it.
    return std::exchange(so_.data["iniStage"], 1).toInt() == 0;
}

void PlayData::store() {
    for (int saveNo = 1; hasStage(saveNo); ++saveNo) {
        so_.data[STATES][saveNo] = stages[saveNo].stat;
        for (int slot = 1; slot <= tables_.getStickerNum(saveNo); ++slot) {
            so_.data[STICKERS][saveNo][slot] = stages[saveNo].stickers[slot];
        }
    }
    storeFlags();
}

void PlayData::storeFlags() {
    for (const auto& [key, field] : FLAGS) {
        so_.data[key] = this->*field;
    }
    // Also writes out whatever the callers have put into the data before, such as the rows set by
    // `store`.
    so_.flush();
}

// Indexes without a check, so the caller must have asked `hasHint` first, as
// `Pro::setHintKaihoFlg` does.
void PlayData::storeHint(int saveNo, int hintNo) {
    stages[saveNo].hints[hintNo] = 1;
    so_.data[HINTS][saveNo][hintNo] = 1;
    so_.flush();
}

}  // namespace progress
