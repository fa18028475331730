/*
 * Lists the picture names that the game composes at run time and checks the art library against
 * them, so that gaps show up as messages rather than as missing pictures in play. The names come
 * from the same functions that `BitmapDataMaster` uses, applied to the stage table and to each
 * stage's registered outline. `checkComposedPictures` puts the sticker count problems first and
 * then goes through the list.
 */
#include "game/ComposedPictures.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/art/ArtError.h"
#include "engine/art/Library.h"
#include "engine/art/Symbol.h"
#include "game/BitmapDataMaster.h"
#include "progress/Pro.h"
#include "progress/Tables.h"
#include "stage/Registration.h"

namespace game {

std::vector<ComposedPicture> composedPictures(const progress::Tables& tables) {
    using Names = BitmapDataMaster;
    std::vector<ComposedPicture> pictures;
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        const std::string& tag = tables.getStageTag(stageNo);
        // Stills are the default. The results of endings pass false, which spares them the check
        // for a picture size.
        const auto add = [&](std::string name, bool isStill = true) {
            pictures.push_back({std::move(name), tag, isStill});
        };
        add(Names::cutInStageName(tag));
        add(Names::stageGreyName(tag));
        for (const int n : {1, 2}) {
            add(Names::titleName(tag, n));
            add(Names::stageName(tag, n, false));
            // Without the comparison, a stage that looks the same once cleared would have its
            // thumbnails listed twice.
            if (Names::stageName(tag, n, true) != Names::stageName(tag, n, false)) add(Names::stageName(tag, n, true));
        }
        for (int slot = 1; slot <= tables.getStickerNum(stageNo); ++slot) {
            add(progress::Pro::stickerTagOf(tag, slot));
        }
        const stage::Outline* outline = stage::Registration::outlineOf(tag);
        // The pictures above depend on the table alone. Items and endings are known only from the
        // outline, so a stage without one contributes none of them.
        if (!outline) continue;
        for (int itemNo = 1; itemNo <= outline->items; ++itemNo) {
            add(Names::itemName(tag, itemNo));
        }
        // Variants replace the plain name: a bad ending 2 with 3 variants adds "_2_1" to "_2_3"
        // but no bare "_2". An ending absent from the map passes variant 0, which adds no suffix.
        for (int badNo = 1; badNo <= outline->badEndings; ++badNo) {
            const auto variants = outline->variants.find(badNo);
            if (variants == outline->variants.end()) {
                add(Names::resultName(tag, Names::Ending::BAD, badNo, 0), false);
                continue;
            }
            for (int variant = 1; variant <= variants->second; ++variant) {
                add(Names::resultName(tag, Names::Ending::BAD, badNo, variant), false);
            }
        }
        if (outline->clearResult) add(Names::resultName(tag, Names::Ending::CLEAR, 1, 0), false);
    }
    for (const std::string_view standIn : {BitmapDataMaster::ITEM_SAMPLE, BitmapDataMaster::UNIMPLEMENTED}) {
        pictures.push_back({std::string(standIn), "", true});
    }
    return pictures;
}

// Each sticker must be earned in exactly one way, so the rows must equal the sum of the ways. With
// 3 bad endings, 1 award and a clear, 5 rows are due, and 4 rows give a message ending in "earns
// 5: 3 by bad endings, 1 in mid-play and 1 by the clear". An empty `stageTags` means every stage;
// stages without an outline are skipped.
std::vector<std::string> checkStickerRows(const progress::Tables& tables, const std::vector<std::string>& stageTags) {
    std::vector<std::string> problems;
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        const std::string& tag = tables.getStageTag(stageNo);
        const stage::Outline* outline = stage::Registration::outlineOf(tag);
        if (!outline || (!stageTags.empty() && std::ranges::count(stageTags, tag) == 0)) continue;
        // As the progress rules have it, the last stage of the table is the hidden one.
        const int clear = stageNo == tables.getStageNum() ? 0 : 1;
        const int earned = outline->badEndings + outline->awards + clear;
        const int rows = tables.getStickerNum(stageNo);
        if (rows == earned) continue;
        std::vector<std::string> ways;
        if (outline->badEndings > 0) ways.push_back(fmt::format("{} by bad endings", outline->badEndings));
        if (outline->awards > 0) ways.push_back(fmt::format("{} in mid-play", outline->awards));
        if (clear > 0) ways.emplace_back("1 by the clear");
        std::string told = ways.empty() ? "none" : fmt::format("{}: {}", earned, ways.front());
        // The first way is already in `told`. The rest are joined by commas, with "and" before the
        // last.
        for (std::size_t i = 1; i < ways.size(); ++i)
            told += (i + 1 < ways.size() ? ", " : " and ") + ways[i];
        problems.push_back(fmt::format("{} has {} sticker {} for the stage {}, whose outline earns {}",
                                       progress::Tables::STICKER_FILE, rows, rows == 1 ? "row" : "rows", tag, told));
    }
    return problems;
}

std::vector<std::string> checkComposedPictures(engine::Library& library, const progress::Tables& tables,
                                               const std::vector<std::string>& stageTags) {
    std::vector<std::string> problems = checkStickerRows(tables, stageTags);
    for (const ComposedPicture& picture : composedPictures(tables)) {
        const bool isAsked = stageTags.empty() || std::ranges::count(stageTags, picture.stageTag) > 0;
        if (!isAsked) continue;
        const std::string of = picture.stageTag.empty() ? "" : fmt::format(" for the stage {}", picture.stageTag);
        // The `try` stands inside the loop, so art that fails to load costs one message and the
        // remaining pictures are still checked.
        try {
            if (!library.contains(picture.name)) {
                problems.push_back(fmt::format("the art has no picture \"{}\"{}", picture.name, of));
            } else if (picture.isStill && !library.symbol(picture.name)->pictureSize) {
                problems.push_back(fmt::format("the symbol \"{}\"{} has no picture size", picture.name, of));
            }
        } catch (const engine::ArtError& error) {
            // A fault in something that many pictures use is told once.
            if (std::ranges::count(problems, error.what()) == 0) problems.emplace_back(error.what());
        }
    }
    return problems;
}

}  // namespace game
