/*
 * Parses the three tab-separated tables once, in the constructor, and answers lookups from memory
 * afterwards. `Table` does the shared work: it splits a file, checks its shape and turns a problem
 * into a `TableError` that names row and line. The loaders then check the meaning of the fields
 * and fill `stages_`, `hints_` and `stickers_`. Stages must load first, because hint and sticker
 * rows are matched to them by tag. The getters find entries by number or tag, and numbers out of
 * range lead to a shared empty entry.
 */
#include "progress/Tables.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <functional>
#include <optional>

#include <fmt/core.h>

#include "progress/MyUtil.h"
#include "progress/TextManager.h"
#include "save/Value.h"
#include "tarnkit/utility/Str.h"

namespace progress {

namespace {

using MyUtil::Row;
namespace Str = tarnkit::Str;

constexpr std::size_t STAGE_FIELDS = 16;
constexpr std::size_t HINT_FIELDS = 5;
constexpr std::size_t STICKER_FIELDS = 5;
constexpr std::size_t FIRST_HINT_FIELD = 2;
constexpr std::size_t TAG_FIELD = 1;
constexpr std::size_t TITLE_FIELD = 2;
constexpr std::size_t RARITY_FIELD = 4;
constexpr int MAX_RARITY = 3;
constexpr const char* NO_HINT = "none";
constexpr const char* STAGE_FIELD_NAMES[STAGE_FIELDS] = {
    "no",     "tag",    "title",  "tile",  "firstTile", "isMoveButton", "isUpDownButton", "isStartButton",
    "clearX", "clearY", "clearR", "retry", "logo",      "tileL120",     "newX",           "newY"};

// Tags that stand for no tag. Stages may share them, and such stages get no stickers.
bool isPlaceholder(std::string_view tag) {
    return tag == "none" || tag == "NONE";
}

/// The rows of one file below its header, counted from 1, and the lines that they stand on.
class Table {
public:
    /// Reads what `texts` holds of the file. Throws `TableError` unless there is a header and at least one row,
    /// and every row has `fieldsNeeded` fields.
    Table(const TextManager& texts, const char* file, std::size_t fieldsNeeded) : file_(file) {
        // A file that was not added arrives as "", and is then refused for having no rows.
        const std::string text = texts.getLoadText(file);
        rows_ = MyUtil::textFieldToArrayArray(text, '\t');
        // Must run while the header is still in `rows_`, and before any `reject`, since it sets
        // the `headerLine_` that the messages use.
        checkLines(text);
        // A number in the first field means that the header is absent. Without this check the
        // first real row would be dropped as if it were the header.
        if (!rows_.empty() && !rows_.front().empty() && integerOf(rows_.front().front())) {
            reject("the first line is a row, not the header");
        }
        // Drops the header. The `min` keeps the range valid when nothing was parsed.
        rows_.erase(rows_.begin(), rows_.begin() + std::min<std::size_t>(1, rows_.size()));
        if (rows_.empty()) reject(1, "the table has no rows");
        for (std::size_t rowNo = 1; rowNo <= rows_.size(); ++rowNo) {
            // The loaders index fields without a check of their own and rely on this one. A row of
            // 3 fields where 5 are needed is reported as "field 4 of 5".
            if (row(rowNo).size() < fieldsNeeded) {
                reject(rowNo, fmt::format("field {} of {} is missing or empty", row(rowNo).size() + 1, fieldsNeeded));
            }
        }
    }

    /// How many rows there are; they count from 1.
    std::size_t size() const { return rows_.size(); }
    // `rowNo` must be from 1 to `size()`; it is not checked.
    const Row& row(std::size_t rowNo) const { return rows_[rowNo - 1]; }
    Row& row(std::size_t rowNo) { return rows_[rowNo - 1]; }

    [[noreturn]] void reject(std::size_t rowNo, const std::string& problem) const {
        throw TableError(fmt::format("textfile/{}, row {} (line {}): {}", file_, rowNo, headerLine_ + rowNo, problem));
    }

    /// The number, its fraction cut off, or nothing for text that is not a number or is beyond an int.
    static std::optional<int> integerOf(std::string_view text) {
        // Splits at the first character that is no digit, after an optional minus: "-2.9" gives
        // "-2" and ".9", so the result is -2. Without such a character `digits` is `npos` and the
        // whole text is the number.
        const std::size_t digits = text.find_first_not_of("0123456789", text.starts_with('-') ? 1 : 0);
        const std::string_view whole = text.substr(0, digits);
        const std::string_view fraction = digits == text.npos ? "" : text.substr(digits);
        // A point needs at least one digit after it and nothing else, so "5." and "1e5" are
        // refused.
        const bool fractionIsDigits =
            fraction.empty() || (fraction.size() > 1 && fraction.front() == '.' &&
                                 fraction.find_first_not_of("0123456789", 1) == fraction.npos);
        int number = 0;
        const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), number);
        // `from_chars` reports an error for "", a lone "-" and a value beyond an int. Comparing
        // `end` makes sure that it used all of `whole`.
        if (!fractionIsDigits || error != std::errc() || end != whole.data() + whole.size()) return std::nullopt;
        return number;
    }

    /// The field as a number, its fraction cut off. Throws `TableError` for one that is no number or is beyond an
    /// int.
    int integerIn(std::size_t rowNo, std::size_t field, const char* name) const {
        const std::string& text = row(rowNo)[field];
        if (const auto number = integerOf(text)) return *number;
        reject(rowNo, fmt::format("{} '{}' is not a number from {} to {}", name, text, INT_MIN, INT_MAX));
    }

private:
    // For a problem with the header line itself, which has no row number.
    [[noreturn]] void reject(const std::string& problem) const {
        throw TableError(fmt::format("textfile/{}, line {}: {}", file_, headerLine_, problem));
    }

    /// Finds the header's line, and refuses an empty line that ends the table before its last row.
    void checkLines(std::string_view text) {
        std::vector<std::string_view> lines;
        for (std::size_t start = 0; start <= text.size();) {
            // The last line may lack a line feed; `find` then gives `npos`, which is cut to the
            // text's end. The next `start` lies beyond the text and ends the loop.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        const auto isBlank = [](std::string_view line) { return Str::trim(line).empty(); };
        const auto header = std::ranges::find_if_not(lines, isBlank);
        headerLine_ = static_cast<std::size_t>(header - lines.begin()) + 1;
        // `rows_` still includes the header, so this is the line after the last parsed one. The
        // `min` keeps it within `lines`.
        const auto tableEnd = header + std::min(std::ssize(rows_), lines.end() - header);
        if (std::any_of(tableEnd, lines.end(), std::not_fn(isBlank))) {
            reject(rows_.size(), "the line is empty, and more rows follow it");
        }
    }

    // Not copied, so the name must outlive the table; the loaders pass constants.
    const char* file_;
    std::vector<Row> rows_;
    std::size_t headerLine_ = 1;
};

std::string withLineBreaks(const std::string& field) {
    return Str::replaceAll(field, "<br/>", "\n");
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Entry `number`, counted from 1, or an empty one.
template <class Entry>
const Entry& entryOf(const std::vector<Entry>& entries, int number) {
    // One instance for each entry type, with zeros and empty strings. Being static, it can be
    // returned by reference.
    static const Entry NONE{};
    return number >= 1 && number <= std::ssize(entries) ? entries[number - 1] : NONE;
}

}  // namespace

Tables::Tables(const TextManager& texts) {
    loadStageData(texts);
    loadHintData(texts);
    loadStickerNameData(texts);
}

// Takes the first digit, and the next one too unless the first is 0: "BAD12" gives 12, "BAD105"
// gives 10 and "BAD05" gives 0.
int Tables::numberExp(std::string_view endTag) {
    const auto* digit = std::ranges::find_if(endTag, isDigit);
    if (digit == endTag.end()) return 0;
    const bool twoDigits = *digit != '0' && digit + 1 != endTag.end() && isDigit(digit[1]);
    return save::Value(std::string(digit, twoDigits ? 2 : 1)).toInt();
}

void Tables::loadStageData(const TextManager& texts) {
    const Table table(texts, STAGE_FILE, STAGE_FIELDS);
    for (std::size_t rowNo = 1; rowNo <= table.size(); ++rowNo) {
        const Row& row = table.row(rowNo);
        // The next free number. One stage is added for each row, so it equals `rowNo`, and `stage`
        // can use it as an index.
        const int stageNo = getStageNum() + 1;
        if (stageNo > STAGE_LIMIT) table.reject(rowNo, fmt::format("a save holds {} stages", STAGE_LIMIT));
        // The tag and title positions stay 0 and are not read.
        std::array<int, STAGE_FIELDS> number{};
        for (std::size_t field = 0; field < STAGE_FIELDS; ++field) {
            if (field != TAG_FIELD && field != TITLE_FIELD) {
                number[field] = table.integerIn(rowNo, field, STAGE_FIELD_NAMES[field]);
            }
        }
        // Progress is saved under this number, and screens pass the one for the other.
        if (number[0] != stageNo) table.reject(rowNo, fmt::format("'{}' is not the row's number", row[0]));
        const std::string& tag = row[TAG_FIELD];
        // A real tag must be unique, because hints and stickers find their stage by it. With a
        // repeated tag, each sticker row would be added once for each stage that has it.
        if (!isPlaceholder(tag) && std::ranges::find(stages_, tag, &Stage::tag) != stages_.end()) {
            table.reject(rowNo, fmt::format("another stage has the tag '{}'", tag));
        }
        // `stickersBefore` and `stickerCount` are not named here and so start at 0, which the
        // counting in `loadStickerNameData` needs.
        stages_.push_back({.saveNo = stageNo,
                           .tag = tag,
                           .title = row[TITLE_FIELD],
                           .tile = number[3],
                           .firstTile = number[4],
                           .isMoveButton = number[5],
                           .isUpDownButton = number[6],
                           .isStartButton = number[7],
                           .clearX = number[8],
                           .clearY = number[9],
                           .clearR = number[10],
                           .retry = number[11],
                           .logo = number[12],
                           .tileL120 = number[13],
                           .newX = number[14],
                           .newY = number[15]});
    }
}

void Tables::loadHintData(const TextManager& texts) {
    Table table(texts, HINT_FILE, HINT_FIELDS);
    for (std::size_t rowNo = 1; rowNo <= table.size(); ++rowNo) {
        Row& row = table.row(rowNo);
        if (std::ranges::find(stages_, row[TAG_FIELD], &Stage::tag) == stages_.end()) {
            table.reject(rowNo, fmt::format("no stage has the tag '{}'", row[TAG_FIELD]));
        }
        // Cuts extra columns off. Without this the transform below would write past the
        // `HINT_LIMIT` texts.
        row.resize(FIRST_HINT_FIELD + HINT_LIMIT);
        Hints& hints = hints_.emplace_back(Hints{.tag = row[TAG_FIELD]});
        std::transform(row.begin() + FIRST_HINT_FIELD, row.end(), hints.texts.begin(), withLineBreaks);
    }
}

void Tables::loadStickerNameData(const TextManager& texts) {
    const Table table(texts, STICKER_FILE, STICKER_FIELDS);
    // Checks every row before any is used. The loop over stages below skips rows whose tag matches
    // no stage, so a wrong tag would otherwise go unnoticed.
    for (std::size_t rowNo = 1; rowNo <= table.size(); ++rowNo) {
        const std::string& tag = table.row(rowNo)[TAG_FIELD];
        if (isPlaceholder(tag) || std::ranges::find(stages_, tag, &Stage::tag) == stages_.end()) {
            table.reject(rowNo, fmt::format("no stage with stickers has the tag '{}'", tag));
        }
        const std::string& rarity = table.row(rowNo)[RARITY_FIELD];
        // Text that is no number counts as 0 and fails the first test. A fraction is cut off, so
        // "2.5" passes as 2.
        if (Table::integerOf(rarity).value_or(0) < 1 || Table::integerOf(rarity) > MAX_RARITY) {
            table.reject(rowNo, fmt::format("the rarity '{}' is not from 1 to {}", rarity, MAX_RARITY));
        }
    }
    // Stickers are stored stage by stage, and in file order within a stage, whatever the order of
    // the file. This lets a global number be `stickersBefore` plus the slot.
    for (Stage& owner : stages_) {
        // Set before the placeholder test, so that each stage gets it: the number of stickers that
        // earlier stages own.
        owner.stickersBefore = getStickerMax();
        if (isPlaceholder(owner.tag)) continue;
        for (std::size_t rowNo = 1; rowNo <= table.size(); ++rowNo) {
            const Row& row = table.row(rowNo);
            if (row[TAG_FIELD] != owner.tag) continue;
            // Counting first makes the new count this sticker's slot, from 1.
            if (++owner.stickerCount > STICKER_LIMIT) {
                table.reject(rowNo, fmt::format("a save holds {} stickers of a stage", STICKER_LIMIT));
            }
            stickers_.push_back({.stageNo = owner.saveNo,
                                 .slot = owner.stickerCount,
                                 .title = row[2],
                                 .hint = withLineBreaks(row[3]),
                                 .rarity = Table::integerOf(row[RARITY_FIELD]).value_or(0)});
        }
    }
}

int Tables::getHintNum(std::string_view tag) const {
    const Hints* hints = findHints(tag);
    // `front` exists, since `Table` refuses a file without rows.
    const auto& texts = (hints ? *hints : hints_.front()).texts;
    // The position of the first "none" is the count: "a", "b", "none" gives 2. Without a "none"
    // the search ends at `HINT_LIMIT`, so all slots count.
    return static_cast<int>(std::ranges::find(texts, NO_HINT) - texts.begin());
}

std::string Tables::getHintContent(std::string_view tag, int hintNo) const {
    const Hints* hints = findHints(tag);
    return hints && hintNo >= 1 && hintNo <= HINT_LIMIT ? hints->texts[hintNo - 1] : "";
}

// If stage 1 has 3 stickers, slot 2 of stage 2 is 3 + 2 = 5, provided that stage 2 has at least 2.
// An unknown stage has a count of 0, so the answer is 0.
int Tables::getStickerNo(int stageNo, int slot) const {
    return slot >= 1 && slot <= getStickerNum(stageNo) ? stage(stageNo).stickersBefore + slot : 0;
}

const Tables::Stage& Tables::stage(int stageNo) const {
    return entryOf(stages_, stageNo);
}

const Tables::Sticker& Tables::sticker(int stickerNo) const {
    return entryOf(stickers_, stickerNo);
}

// The first row with the tag wins if there are several. The pointer leads into `hints_`, which
// does not change after construction.
const Tables::Hints* Tables::findHints(std::string_view tag) const {
    const auto found = std::ranges::find(hints_, tag, &Hints::tag);
    return found == hints_.end() ? nullptr : &*found;
}

}  // namespace progress
