/*
 * Composes picture names from stage tags and numbers, and fetches the pictures through caches. A
 * getter builds a name and asks `find`, or `findScaled` for a resized copy; both go to the library
 * through `load`, which records the names that fail. Where a getter has a fallback, it stores that
 * picture under the key that was asked for, so the next call finds it at once.
 */
#include "game/BitmapDataMaster.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/art/Library.h"
#include "engine/display/BitmapData.h"
#include "progress/Pro.h"
#include "progress/Tables.h"
#include "shell/Main.h"
#include "tarnkit/utility/BitmapUtil.h"

namespace game {
namespace {

constexpr int FALLBACK_STAGE = 1;
constexpr const char* CHARACTER_SAMPLE = "CHARACTER_BMP_SAMPLE";

// Scale 0.5 enters the key as the percentage 50, so each scale of a picture has its own entry.
std::string scaledKey(std::string_view name, double scale) {
    return fmt::format("{}_{}", name, scale * 100);
}

}  // namespace

std::string BitmapDataMaster::itemName(std::string_view stageTag, int itemNo) {
    return fmt::format("ITEM_BMP_{}_{}", stageTag, itemNo);
}

std::string BitmapDataMaster::titleName(std::string_view stageTag, int n) {
    return fmt::format("TITLE_BMP_{}_{}", stageTag, n);
}

std::string BitmapDataMaster::stageGreyName(std::string_view stageTag) {
    return fmt::format("STAGE_GREY_BMP_{}", stageTag);
}

// A cleared DOG stage gives "STAGE_BMP_DOG_CLEAR_1" for n = 1. For a stage outside the list, the
// cleared name equals the plain one, and `composedPictures` relies on this to tell whether there
// is a variant.
std::string BitmapDataMaster::stageName(std::string_view stageTag, int n, bool isCleard) {
    const bool hasVariant = isCleard && std::ranges::count(hasClearBmpStages, stageTag) > 0;
    return fmt::format("STAGE_BMP_{}_{}{}", stageTag, hasVariant ? "CLEAR_" : "", n);
}

std::string BitmapDataMaster::cutInStageName(std::string_view stageTag) {
    return fmt::format("CUT_IN_STAGE_BMP_{}", stageTag);
}

// Whatever does not begin with "CLEAR" counts as bad.
BitmapDataMaster::Ending BitmapDataMaster::endingOf(std::string_view endTag) {
    return endTag.starts_with("CLEAR") ? Ending::CLEAR : Ending::BAD;
}

// Bad ending 2 of DOG is "BadMC_DOG_2", and its variant 1 is "BadMC_DOG_2_1". For a clear,
// `variant` is ignored.
std::string BitmapDataMaster::resultName(std::string_view stageTag, Ending kind, int endingNo, int variant) {
    const bool isClear = kind == Ending::CLEAR;
    std::string name = fmt::format("{}_{}_{}", isClear ? "ClearMC" : "BadMC", stageTag, endingNo);
    if (!isClear && variant > 0) name += fmt::format("_{}", variant);
    return name;
}

BitmapDataMaster::Picture BitmapDataMaster::getItemBmp(std::string_view bmpTag, double scale) {
    if (auto picture = findScaled(std::string(bmpTag), scale)) return picture;
    // The sample comes at scale 1 whatever scale was asked, yet is kept under the asked one.
    return GAME_BMP_DIC[scaledKey(bmpTag, scale)] = findScaled(std::string(ITEM_SAMPLE), 1);
}

BitmapDataMaster::Picture BitmapDataMaster::getTitleBmp(int stageNo, int n) {
    return find(GAME_BMP_DIC, titleName(tagOf(stageNo), n));
}

BitmapDataMaster::Picture BitmapDataMaster::getStageGreyBmp(int stageNo) {
    const auto nameOf = [this](int stage) { return stageGreyName(tagOf(stage)); };
    if (auto picture = find(GAME_BMP_DIC, nameOf(stageNo))) return picture;
    return GAME_BMP_DIC[nameOf(stageNo)] = find(GAME_BMP_DIC, nameOf(FALLBACK_STAGE));
}

// A stage beyond the table has no tag to look up, so it takes the common picture for unimplemented
// stages. The fallback is stage 1's uncleared thumbnail with the same `n` and scale.
BitmapDataMaster::Picture BitmapDataMaster::getStageBmp(int stageNo, int n, double scale, bool isCleard) {
    const std::string name =
        isBeyondTable(stageNo) ? std::string(UNIMPLEMENTED) : stageName(tagOf(stageNo), n, isCleard);
    if (auto picture = findScaled(name, scale)) return picture;
    return GAME_BMP_DIC[scaledKey(name, scale)] = findScaled(stageName(tagOf(FALLBACK_STAGE), n, false), scale);
}

BitmapDataMaster::Picture BitmapDataMaster::getCutInStageBmp(int stageNo) {
    return find(GAME_BMP_DIC, isBeyondTable(stageNo) ? std::string(UNIMPLEMENTED) : cutInStageName(tagOf(stageNo)));
}

BitmapDataMaster::Picture BitmapDataMaster::getStickerBmp(int stickerNo) {
    return find(STICKER_BMP_ARR, main_.pro->getStickerTag(stickerNo));
}

BitmapDataMaster::Picture BitmapDataMaster::sharePopSampleBmp() {
    return find(GAME_BMP_DIC, fmt::format("{}1", stickerTag));
}

BitmapDataMaster::Picture BitmapDataMaster::getCharacterBmp(int characterNo, double scale) {
    const std::string name = fmt::format("CHARACTER_BMP_{}", characterNo);
    if (auto picture = findScaled(name, scale)) return picture;
    // Unlike the item's sample, this one is resized to the scale asked for.
    return GAME_BMP_DIC[scaledKey(name, scale)] = findScaled(CHARACTER_SAMPLE, scale);
}

BitmapDataMaster::Picture BitmapDataMaster::getStageNoBMP(int stageNo, bool selected) {
    if (isBeyondTable(stageNo)) return find(GAME_BMP_DIC, std::string(UNIMPLEMENTED));
    return find(GAME_BMP_DIC, fmt::format("STAGENO_BMP_{}_{}", selected ? "ON" : "OFF", stageNo));
}

BitmapDataMaster::Picture BitmapDataMaster::startBtneBmp(int buttonType) {
    return find(GAME_BMP_DIC, fmt::format("START_BTN_BMP_{}", buttonType));
}

BitmapDataMaster::Picture BitmapDataMaster::find(Cache& cache, const std::string& name) {
    // The lookup creates the entry, and a map's references stay valid as it grows. A picture that
    // was not found leaves a null entry, so the next call tries the library again.
    Picture& kept = cache[name];
    if (!kept) kept = load(name);
    return kept;
}

// Only the resized copy is kept here, so each new scale asks the library for the original again.
// Scale 1 also goes through `resize` and has its own key, apart from the plain name that `find`
// uses.
BitmapDataMaster::Picture BitmapDataMaster::findScaled(const std::string& name, double scale) {
    Picture& kept = GAME_BMP_DIC[scaledKey(name, scale)];
    if (kept) return kept;
    if (const Picture original = load(name)) kept = tarnkit::BitmapUtil::resize(*original, scale, scale);
    return kept;
}

// The names form a set, so one that is asked for repeatedly is reported once.
BitmapDataMaster::Picture BitmapDataMaster::load(const std::string& name) {
    Picture picture = library_.picture(name);
    if (!picture) missingNames_.insert(name);
    return picture;
}

// Stages count from 1, so the table's last stage is still within it.
bool BitmapDataMaster::isBeyondTable(int stageNo) const {
    return stageNo > main_.tables->getStageNum();
}

std::string BitmapDataMaster::tagOf(int stageNo) const {
    return main_.tables->getStageTag(stageNo);
}

}  // namespace game
