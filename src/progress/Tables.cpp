#include "progress/Tables.h"

#include <algorithm>

#include <fmt/core.h>

#include "progress/MyUtil.h"
#include "progress/TextManager.h"
#include "save/Value.h"
#include "tarnkit/utility/Str.h"

namespace progress {

namespace {

using MyUtil::Row;

constexpr std::size_t STAGE_FIELDS = 16;
constexpr std::size_t STICKER_FIELDS = 5;
constexpr std::size_t FIRST_HINT_FIELD = 2;
constexpr std::size_t TAG_FIELD = 1;
constexpr const char* NO_HINT = "none";

/// Row 1 is the first one below the header.
[[noreturn]] void reject(const char* file, std::size_t rowNo, const std::string& problem) {
    throw TableError(fmt::format("textfile/{}, row {} (line {}): {}", file, rowNo, rowNo + 1, problem));
}

/// The rows below the header, of which there is at least one.
std::vector<Row> readRows(const TextManager& texts, const char* file, std::size_t fieldsNeeded) {
    std::vector<Row> rows = MyUtil::textFieldToArrayArray(texts.getLoadText(file), '\t');
    if (rows.size() < 2) reject(file, 1, "the table has no rows");
    for (std::size_t rowNo = 1; rowNo < rows.size(); ++rowNo) {
        if (rows[rowNo].size() < fieldsNeeded) {
            reject(file, rowNo,
                   fmt::format("field {} of {} is missing or empty", rows[rowNo].size() + 1, fieldsNeeded));
        }
    }
    rows.erase(rows.begin());
    return rows;
}

int integerOf(const std::string& field) {
    return save::Value(field).toInt();
}

std::string withLineBreaks(const std::string& field) {
    return tarnkit::Str::replaceAll(field, "<br/>", "\n");
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Entry `number`, counted from 1, or an empty one.
template <class Entry>
const Entry& entryOf(const std::vector<Entry>& entries, int number) {
    static const Entry NONE{};
    return number >= 1 && number <= std::ssize(entries) ? entries[number - 1] : NONE;
}

}  // namespace

Tables::Tables(const TextManager& texts) {
    loadStageData(texts);
    loadHintData(texts);
    loadStickerNameData(texts);
}

int Tables::numberExp(std::string_view endTag) {
    const auto* digit = std::ranges::find_if(endTag, isDigit);
    if (digit == endTag.end()) return 0;
    const bool twoDigits = *digit != '0' && digit + 1 != endTag.end() && isDigit(digit[1]);
    return integerOf(std::string(digit, twoDigits ? 2 : 1));
}

void Tables::loadStageData(const TextManager& texts) {
    for (const Row& row : readRows(texts, STAGE_FILE, STAGE_FIELDS)) {
        const int stageNo = getStageNum() + 1;
        const auto number = [&](int field) { return integerOf(row[field]); };
        if (stageNo > STAGE_LIMIT) reject(STAGE_FILE, stageNo, fmt::format("a save holds {} stages", STAGE_LIMIT));
        // Progress is saved under this number, and screens pass the one for the other.
        if (number(0) != stageNo) reject(STAGE_FILE, stageNo, fmt::format("'{}' is not the row's number", row[0]));
        stages_.push_back({.saveNo = stageNo,
                           .tag = row[TAG_FIELD],
                           .title = row[2],
                           .tile = number(3),
                           .firstTile = number(4),
                           .isMoveButton = number(5),
                           .isUpDownButton = number(6),
                           .isStartButton = number(7),
                           .clearX = number(8),
                           .clearY = number(9),
                           .clearR = number(10),
                           .retry = number(11),
                           .logo = number(12),
                           .tileL120 = number(13),
                           .newX = number(14),
                           .newY = number(15)});
    }
}

void Tables::loadHintData(const TextManager& texts) {
    for (Row& row : readRows(texts, HINT_FILE, FIRST_HINT_FIELD + 1)) {
        row.resize(FIRST_HINT_FIELD + HINT_LIMIT, NO_HINT);
        Hints& hints = hints_.emplace_back(Hints{.tag = row[TAG_FIELD]});
        std::transform(row.begin() + FIRST_HINT_FIELD, row.end(), hints.texts.begin(), withLineBreaks);
    }
}

void Tables::loadStickerNameData(const TextManager& texts) {
    const std::vector<Row> rows = readRows(texts, STICKER_FILE, STICKER_FIELDS);
    for (Stage& owner : stages_) {
        owner.stickersBefore = getStickerMax();
        if (owner.tag == "none" || owner.tag == "NONE") continue;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const Row& row = rows[index];
            if (row[TAG_FIELD] != owner.tag) continue;
            if (++owner.stickerCount > STICKER_LIMIT) {
                reject(STICKER_FILE, index + 1, fmt::format("a save holds {} stickers of a stage", STICKER_LIMIT));
            }
            stickers_.push_back({.stageNo = owner.saveNo,
                                 .slot = owner.stickerCount,
                                 .title = row[2],
                                 .hint = withLineBreaks(row[3]),
                                 .rarity = integerOf(row[4])});
        }
    }
}

int Tables::getHintNum(std::string_view tag) const {
    const Hints* hints = findHints(tag);
    const auto& texts = (hints ? *hints : hints_.front()).texts;
    return static_cast<int>(std::ranges::find(texts, NO_HINT) - texts.begin());
}

std::string Tables::getHintContent(std::string_view tag, int hintNo) const {
    const Hints* hints = findHints(tag);
    return hints && hintNo >= 1 && hintNo <= HINT_LIMIT ? hints->texts[hintNo - 1] : "";
}

int Tables::getStickerNo(int stageNo, int slot) const {
    return slot >= 1 && slot <= getStickerNum(stageNo) ? stage(stageNo).stickersBefore + slot : 0;
}

const Tables::Stage& Tables::stage(int stageNo) const {
    return entryOf(stages_, stageNo);
}

const Tables::Sticker& Tables::sticker(int stickerNo) const {
    return entryOf(stickers_, stickerNo);
}

const Tables::Hints* Tables::findHints(std::string_view tag) const {
    const auto found = std::ranges::find(hints_, tag, &Hints::tag);
    return found == hints_.end() ? nullptr : &*found;
}

}  // namespace progress
