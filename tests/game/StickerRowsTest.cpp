/*
 * Checks that the sticker table has as many rows for a stage as its outline earns, by spoiling a
 * copy of the game's own tables and comparing the reported problems. Each case passes a change of
 * text to ChangedTables, which writes the changed copy, loads it and builds the tables for the
 * checks to read.
 */
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "engine/art/Library.h"
#include "game/ComposedPictures.h"
#include "progress/Tables.h"
#include "progress/TextManager.h"
#include "standin/TemporaryFiles.h"
#include "standin/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using progress::Tables;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The game's tables, with the sticker rows changed.
class ChangedTables {
public:
    explicit ChangedTables(const std::function<std::string(std::string)>& change) {
        // Asked for first, since the next line switches `files` to an empty folder and the real
        // path would be lost.
        const fs::path real = files.assetFolder() / "textfile";
        const fs::path copy = files.useEmptyAssetFolder() / "textfile";
        fs::copy(real, copy);
        // Reads the real text and overwrites the copy, so the game's own table stays as it is.
        files.write(copy / Tables::STICKER_FILE, change(files.read(real / Tables::STICKER_FILE).value()));
        for (const char* file : {Tables::STAGE_FILE, Tables::HINT_FILE, Tables::STICKER_FILE}) {
            texts.addFile(file);
        }
        tables.emplace(texts);
    }

    // The order matters: `texts` works on `files`, and `tables` is filled in last, once the
    // changed texts have been loaded.
    standin::TemporaryFiles files;
    progress::TextManager texts{files};
    std::optional<Tables> tables;
};

/// The text without the line that holds `part`, or with a copy of it below.
std::function<std::string(std::string)> changingLineWith(const std::string& part, bool copied) {
    // Captures by value, because the function outlives the arguments it was made from.
    return [=](std::string text) {
        // `part` must occur in the text. In "a\nbX\nc\n" with part "X", the newline before it is
        // at 1, so start is 2 and length 3, which covers "bX" and its newline. On the first line
        // rfind finds nothing, and npos + 1 wraps to 0.
        const auto start = text.rfind('\n', text.find(part)) + 1;
        const auto length = text.find('\n', start) + 1 - start;
        return copied ? text.insert(start + length, text.substr(start, length)) : text.erase(start, length);
    };
}

TEST(StickerRows, EachStageHasARowForEveryStickerThatItsOutlineEarns) {
    const struct {
        const char* what;
        std::function<std::string(std::string)> change;
        std::vector<std::string> problems;
    } cases[] = {
        {"the game's own", [](std::string text) { return text; }, {}},
        // The clear would take no sticker, the second bad ending the clear's.
        {"a row too few",
         changingLineWith("\tRAIN\t水もしたたる", false),
         {"stickerData.txt has 2 sticker rows for the stage RAIN, whose outline earns 3: 2 by bad endings and 1 by "
          "the clear"}},
        {"a row too many",
         changingLineWith("\tRAIN\tケロケロ下校", true),
         {"stickerData.txt has 4 sticker rows for the stage RAIN, whose outline earns 3: 2 by bad endings and 1 by "
          "the clear"}},
        {"without the sticker handed out in mid-play",
         changingLineWith("\tHAIR\t執事の宝物", false),
         {"stickerData.txt has 4 sticker rows for the stage HAIR, whose outline earns 5: 3 by bad endings, 1 in "
          "mid-play and 1 by the clear"}},
        // The ending stage earns its clear's by a button; the hidden stage's clear earns none.
        {"a row for the hidden stage",
         [](std::string text) {
             // Adds a newline only where the text lacks one, so that the new row neither joins the
             // last one nor follows a blank line.
             return text + (text.ends_with('\n') ? "" : "\n") + "129\tSECRET\t本物\tクリアする。\t1\n";
         },
         {"stickerData.txt has 1 sticker row for the stage SECRET, whose outline earns none"}},
    };
    for (const auto& [what, change, problems] : cases) {
        SCOPED_TRACE(what);
        const ChangedTables changed(change);
        // Compares the whole list, so a further problem reported for another stage would fail the
        // case too.
        EXPECT_EQ(game::checkStickerRows(*changed.tables), problems);
    }
}

TEST(StickerRows, AreCheckedWithTheStagesPicturesAndOnlyForTheStagesAsked) {
    const ChangedTables changed(changingLineWith("\tRAIN\t水もしたたる", false));
    standin::TemporaryFolder art;
    engine::Library library(art.path());
    const std::string problem =
        "stickerData.txt has 2 sticker rows for the stage RAIN, whose outline earns 3: 2 by bad endings and 1 by the "
        "clear";
    // The art folder is empty, so other problems may be listed as well; hence a search for this
    // one rather than an exact comparison.
    EXPECT_THAT(game::checkComposedPictures(library, *changed.tables, {"RAIN"}), Contains(problem));
    EXPECT_THAT(game::checkComposedPictures(library, *changed.tables, {"CAT"}), Not(Contains(problem)));
    // RAIN's row is still missing, but RAIN is not among the stages asked for, and the rows of
    // these two are unchanged.
    EXPECT_THAT(game::checkStickerRows(*changed.tables, {"CAT", "HAIR"}), ElementsAre());
}

}  // namespace
