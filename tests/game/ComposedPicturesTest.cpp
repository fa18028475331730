/*
 * Runs the check of composed picture names against the game's real text tables and a throwaway art
 * folder. `SetUp` loads the tables, `problemsWith` writes one YAML file and returns the problems
 * found, and `quoted` reduces those to symbol names. The tests thus learn which names the tables
 * lead to by leaving the art out, and which definitions suffice by putting it in.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/art/Library.h"
#include "game/ComposedPictures.h"
#include "progress/Tables.h"
#include "progress/TextManager.h"
#include "standin/TemporaryFiles.h"
#include "standin/TemporaryFolder.h"

namespace {

using progress::Tables;
using testing::Contains;
using testing::Not;

class ComposedPicturesTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {Tables::STAGE_FILE, Tables::HINT_FILE, Tables::STICKER_FILE}) {
            texts.addFile(file);
        }
        // The tables are built from the loaded texts, so they wait in an optional until the files
        // have been added.
        tables.emplace(texts);
    }

    /// What the check finds in the game's tables and art that holds only `yaml`.
    std::vector<std::string> problemsWith(const std::string& yaml, const std::vector<std::string>& stageTags) {
        std::filesystem::create_directories(art.path() / "ui");
        // The stream is a temporary that closes at the end of this statement, so the YAML is
        // complete on disk before the library opens the folder.
        std::ofstream(art.path() / "ui" / "pictures.yaml") << yaml;
        engine::Library library(art.path());
        return game::checkComposedPictures(library, *tables, stageTags);
    }

    /// The names that the problems quote.
    static std::vector<std::string> quoted(const std::vector<std::string>& problems) {
        std::vector<std::string> names;
        for (const std::string& problem : problems) {
            // Takes what lies between the first two quotes: `the symbol "A_1" for` gives A_1. A
            // message without quotes comes back whole, since `npos + 1` wraps to 0.
            const auto start = problem.find('"') + 1;
            names.push_back(problem.substr(start, problem.find('"', start) - start));
        }
        return names;
    }

    // Order matters: `texts` is constructed from `files`, which must therefore be declared before
    // it.
    standin::TemporaryFiles files;
    progress::TextManager texts{files};
    std::optional<Tables> tables;
    standin::TemporaryFolder art;
};

TEST_F(ComposedPicturesTest, EveryNameThatTheGameMakesIsLookedFor) {
    // The art defines none of the wanted names, so each one shows up as a problem. The empty tag
    // list does not narrow the check to no stages: names of several stages are expected below.
    const std::vector<std::string> names = quoted(problemsWith("other: {}", {}));

    std::vector<std::string> rain;
    std::ranges::copy_if(names, std::back_inserter(rain),
                         [](const std::string& name) { return name.find("RAIN") != std::string::npos; });
    // Three stickers, one item and two bad endings.
    EXPECT_THAT(rain, testing::UnorderedElementsAre(
                          "CUT_IN_STAGE_BMP_RAIN", "STAGE_GREY_BMP_RAIN", "TITLE_BMP_RAIN_1", "TITLE_BMP_RAIN_2",
                          "STAGE_BMP_RAIN_1", "STAGE_BMP_RAIN_2", "STICKER_BMP_RAIN_1", "STICKER_BMP_RAIN_2",
                          "STICKER_BMP_RAIN_3", "ITEM_BMP_RAIN_1", "BadMC_RAIN_1", "BadMC_RAIN_2", "ClearMC_RAIN_1"));
    for (const char* name : {"STAGE_BMP_COOK_CLEAR_1", "STAGE_BMP_COOK_CLEAR_2", "BadMC_ONIGIRI_4_1",
                             "BadMC_ONIGIRI_4_3", "ITEM_BMP_SAMPLE", "UNIMPLEMENTED_BMP"}) {
        EXPECT_THAT(names, Contains(name));
    }
    // A result in variants has none without one, and the ending stage's clear leads to no result.
    for (const char* name : {"BadMC_ONIGIRI_4", "BadMC_ONIGIRI_4_4", "ClearMC_LAST_1", "STAGE_BMP_RAIN_CLEAR_1"}) {
        EXPECT_THAT(names, Not(Contains(name)));
    }
}

TEST_F(ComposedPicturesTest, AStillPictureNeedsASizeAndAResultDoesNot) {
    // The cut-in is a still picture left without a size on purpose, while the three results are
    // just as empty and must pass.
    std::string yaml = "CUT_IN_STAGE_BMP_RAIN: {}\nBadMC_RAIN_1: {}\nBadMC_RAIN_2: {}\nClearMC_RAIN_1: {}\n";
    for (const char* still :
         {"STAGE_GREY_BMP_RAIN", "TITLE_BMP_RAIN_1", "TITLE_BMP_RAIN_2", "STAGE_BMP_RAIN_1", "STAGE_BMP_RAIN_2",
          "STICKER_BMP_RAIN_1", "STICKER_BMP_RAIN_2", "STICKER_BMP_RAIN_3", "ITEM_BMP_RAIN_1"}) {
        yaml += std::string(still) + ": {picture: [8, 8]}\n";
    }
    // The match is exact, so a complaint about a result or about another stage would fail the test
    // too.
    EXPECT_THAT(problemsWith(yaml, {"RAIN"}),
                testing::ElementsAre("the symbol \"CUT_IN_STAGE_BMP_RAIN\" for the stage RAIN has no picture size"));
}

TEST_F(ComposedPicturesTest, AFaultInWhatSeveralPicturesUseIsToldOnce) {
    // Both stickers reach the missing `nowhere` through `broken`, yet it may be named once only.
    // Other problems, such as the RAIN pictures not defined here, are expected and not counted.
    const std::vector<std::string> problems = problemsWith(
        "broken: {place: [{use: nowhere}]}\n"
        "STICKER_BMP_RAIN_1: {picture: [8, 8], place: [{use: broken}]}\n"
        "STICKER_BMP_RAIN_2: {picture: [8, 8], place: [{use: broken}]}\n",
        {"RAIN"});
    EXPECT_EQ(std::ranges::count_if(
                  problems, [](const std::string& problem) { return problem.find("nowhere") != std::string::npos; }),
              1)
        << testing::PrintToString(problems);
}

}  // namespace
