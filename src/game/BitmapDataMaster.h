#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class BitmapData;
class Library;
}  // namespace engine

namespace shell {
class Main;
}

namespace game {

/// Finds the still pictures of the art library by their composed names and keeps each until the app ends.
/// A missing picture gives the fallback named at its operation, or else null.
class BitmapDataMaster {
public:
    using Picture = std::shared_ptr<const engine::BitmapData>;

    static constexpr std::string_view stickerTag = "STICKER_BMP_";
    static constexpr std::string_view ITEM_SAMPLE = "ITEM_BMP_SAMPLE";
    static constexpr std::string_view UNIMPLEMENTED = "UNIMPLEMENTED_BMP";
    /// The stages that have thumbnails of their own once cleared.
    static constexpr std::array<std::string_view, 12> hasClearBmpStages{
        "COOK", "HAIR", "FATHER", "RECORDER", "DOG", "SANKAN", "HELP", "SANTA", "DOLL", "DOKKIRI", "LAST", "SECRET"};

    // The names of the pictures, made of a stage's tag.

    static std::string itemName(std::string_view stageTag, int itemNo);
    static std::string titleName(std::string_view stageTag, int n);
    static std::string stageGreyName(std::string_view stageTag);
    static std::string stageName(std::string_view stageTag, int n, bool isCleard);
    static std::string cutInStageName(std::string_view stageTag);
    /// The two kinds of ending, as an end tag begins: "CLEAR1", or "BAD" and the bad ending's number.
    enum class Ending { CLEAR, BAD };
    static Ending endingOf(std::string_view endTag);
    /// The result of an ending with its number; a clear has no variants.
    static std::string resultName(std::string_view stageTag, Ending kind, int endingNo, int variant);

    BitmapDataMaster(shell::Main& main, engine::Library& library) : main_(main), library_(library) {}

    /// Falls back to the sample item at scale 1.
    Picture getItemBmp(std::string_view bmpTag, double scale = 1);
    Picture getTitleBmp(int stageNo, int n);
    /// Falls back to stage 1's.
    Picture getStageGreyBmp(int stageNo);
    /// Falls back to stage 1's. Only some stages look different once cleared.
    Picture getStageBmp(int stageNo, int n, double scale = 1, bool isCleard = false);
    Picture getCutInStageBmp(int stageNo);
    /// `stickerNo` counts through all stages.
    Picture getStickerBmp(int stickerNo);
    Picture sharePopSampleBmp();
    /// Falls back to the sample character.
    Picture getCharacterBmp(int characterNo, double scale = 1);
    Picture getStageNoBMP(int stageNo, bool selected);
    Picture startBtneBmp(int buttonType);

    /// The names that were asked for and that the library lacks.
    const std::set<std::string>& missingNames() const { return missingNames_; }

private:
    using Cache = std::map<std::string, Picture>;

    Picture find(Cache& cache, const std::string& name);
    Picture findScaled(const std::string& name, double scale);
    Picture load(const std::string& name);
    bool isBeyondTable(int stageNo) const;
    std::string tagOf(int stageNo) const;

    shell::Main& main_;
    engine::Library& library_;
    Cache GAME_BMP_DIC;
    Cache STICKER_BMP_ARR;
    std::set<std::string> missingNames_;
};

}  // namespace game
