#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "engine/display/TextField.h"
#include "harness/App.h"
#include "progress/Tables.h"

namespace progress {
namespace {

namespace fs = std::filesystem;

TEST(Tables, HoldTheWholeGameInCharactersThatTheFontHas) {
    const harness::App app;
    const Tables& tables = *app.main().tables;
    ASSERT_EQ(tables.getStageNum(), 32);
    ASSERT_EQ(tables.getStickerMax(), 127);
    EXPECT_EQ(tables.getStickerNum(32), 0) << "or the album could never be completed";

    std::string texts;
    int hints = 0;
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        const std::string& tag = tables.getStageTag(stageNo);
        EXPECT_EQ(tables.getSaveNo(stageNo), stageNo);
        texts += tables.getStageName(stageNo);
        for (int hintNo = 1; hintNo <= tables.getHintNum(tag); ++hintNo, ++hints)
            texts += tables.getHintContent(tag, hintNo);
    }
    for (int stickerNo = 1; stickerNo <= tables.getStickerMax(); ++stickerNo) {
        EXPECT_EQ(tables.getStickerNo(tables.getStickerStageNo(stickerNo), tables.getStickerSlot(stickerNo)),
                  stickerNo);
        texts += tables.getStickerName(stickerNo) + tables.getStickerHint(stickerNo);
    }
    EXPECT_EQ(hints, 83);
    EXPECT_THAT(texts, testing::Not(testing::HasSubstr("<br")));
    EXPECT_EQ(engine::charactersMissingFromFont(texts), "");

    EXPECT_EQ(tables.getStageTag(33), "");
    EXPECT_EQ(tables.getStickerNo(3, 4), 0);
    EXPECT_EQ(tables.getStickerRarity(-1), 0);
}

TEST(Tables, ABrokenOneStopsTheStartBeforeTheSaveIsTouched) {
    const std::tuple<const char*, std::optional<std::string>, const char*> cases[] = {
        {Tables::HINT_FILE, std::nullopt, "hintData.txt"},
        {Tables::STAGE_FILE, "no\ttag\n", "stageData.txt, row 1"},
        {Tables::STAGE_FILE, "no\ttag\n1" + std::string(1'000'000, '\t') + "x\n", "stageData.txt, row 1"},
        {Tables::STICKER_FILE, "no\ttag\n1\tPARASOL\ta\tb\t1\n2\tRAIN\ta\n", "stickerData.txt, row 2"},
    };
    for (const auto& [file, content, complaint] : cases) {
        harness::App app({}, harness::App::Start::LATER);
        const fs::path real = app.device.files.assetFolder() / "textfile";
        const fs::path copy = app.device.files.useEmptyAssetFolder() / "textfile";
        fs::copy(real, copy);
        fs::remove(copy / file);
        if (content) app.device.files.write(copy / file, *content);

        EXPECT_THAT([&] { app.start(); }, testing::ThrowsMessage<TableError>(testing::HasSubstr(complaint)));
        EXPECT_FALSE(fs::exists(app.device.files.storageFolder() / "zibDB.db"));
    }
}

}  // namespace
}  // namespace progress
