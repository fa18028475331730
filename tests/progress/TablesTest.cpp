#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "engine/display/TextField.h"
#include "harness/App.h"
#include "progress/Tables.h"
#include "tarnkit/utility/Str.h"

namespace progress {
namespace {

namespace fs = std::filesystem;

TEST(Tables, HoldTheWholeGameInCharactersThatTheFontHas) {
    const harness::App app;
    const Tables& tables = *app.main().tables;
    // Asserted, not expected, since the loops below run up to these counts.
    ASSERT_EQ(tables.getStageNum(), 32);
    ASSERT_EQ(tables.getStickerMax(), 127);
    EXPECT_EQ(tables.getStickerNum(32), 0) << "or the album could never be completed";

    // Collects the texts of all the tables, so that one check at the end covers every character.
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
        // Stage and slot must lead back to the same sticker, which fails if two stickers share a
        // slot or a slot is skipped.
        EXPECT_EQ(tables.getStickerNo(tables.getStickerStageNo(stickerNo), tables.getStickerSlot(stickerNo)),
                  stickerNo);
        texts += tables.getStickerName(stickerNo) + tables.getStickerHint(stickerNo);
    }
    EXPECT_EQ(hints, 83);
    EXPECT_THAT(texts, testing::Not(testing::HasSubstr("<br")));
    EXPECT_EQ(engine::charactersMissingFromFont(texts), "");

    // Lookups outside the tables answer with an empty text or 0: a stage past the 32nd, a fourth
    // slot in a stage without one, a negative sticker.
    EXPECT_EQ(tables.getStageTag(33), "");
    EXPECT_EQ(tables.getStickerNo(3, 4), 0);
    EXPECT_EQ(tables.getStickerRarity(-1), 0);
}

/// Where line `lineNo`, counted from 1, begins.
std::size_t lineStart(const std::string& text, int lineNo) {
    std::size_t start = 0;
    for (int i = 1; i < lineNo; ++i) {
        start = text.find('\n', start) + 1;
    }
    return start;
}

/// The field `fieldNo`, counted from 0, of line `lineNo` replaced.
std::string withField(std::string text, int lineNo, int fieldNo, const std::string& field) {
    std::size_t start = lineStart(text, lineNo);
    for (int i = 0; i < fieldNo; ++i) {
        start = text.find('\t', start) + 1;
    }
    return text.replace(start, text.find_first_of("\t\n", start) - start, field);
}

/// Gives the game one table changed from the shipped one; `change` gives none to remove the file.
void changeTable(harness::App& app, const char* file,
                 const std::function<std::optional<std::string>(std::string)>& change) {
    // Taken before the next line, which switches the app to another asset folder.
    const fs::path real = app.device.files.assetFolder() / "textfile";
    const fs::path copy = app.device.files.useEmptyAssetFolder() / "textfile";
    fs::copy(real, copy);
    // Removed first, so that the file is absent when `change` gives no text.
    fs::remove(copy / file);
    if (const auto text = change(app.device.files.read(real / file).value()))
        app.device.files.write(copy / file, *text);
}

TEST(Tables, ABrokenOneStopsTheStartBeforeTheSaveIsTouched) {
    using Change = std::function<std::optional<std::string>(std::string)>;
    // Ignores the shipped text. The text is captured by value because the returned function
    // outlives this call.
    const auto becomes = [](std::string text) -> Change { return [text](const std::string&) { return text; }; };
    const std::tuple<const char*, Change, const char*> cases[] = {
        {Tables::HINT_FILE, [](const std::string&) { return std::nullopt; }, "hintData.txt"},
        {Tables::STAGE_FILE, becomes("no\ttag\n"), "stageData.txt, row 1"},
        {Tables::STAGE_FILE, becomes("no\ttag\n1" + std::string(1'000'000, '\t') + "x\n"), "stageData.txt, row 1"},
        {Tables::STICKER_FILE, becomes("no\ttag\n1\tPARASOL\ta\tb\t1\n2\tRAIN\ta\n"), "stickerData.txt, row 2"},

        // What used to load wrong.
        {Tables::STICKER_FILE, [](std::string text) { return text.insert(lineStart(text, 101), "\n"); },
         "stickerData.txt, row 100 (line 101): the line is empty, and more rows follow it"},
        {Tables::STAGE_FILE, [](std::string text) { return withField(text, 4, 8, "x"); },
         "stageData.txt, row 3 (line 4): clearX 'x' is not a number"},
        {Tables::STAGE_FILE, [](std::string text) { return withField(text, 33, 3, "1.5.2"); },
         "stageData.txt, row 32 (line 33): tile '1.5.2'"},
        {Tables::STICKER_FILE, [](std::string text) { return withField(text, 6, 4, "-7"); },
         "stickerData.txt, row 5 (line 6): the rarity '-7' is not from 1 to 3"},
        {Tables::STICKER_FILE, [](std::string text) { return withField(text, 7, 4, "12345678901234567890"); },
         "stickerData.txt, row 6 (line 7): the rarity '12345678901234567890' is not from 1 to 3"},
        {Tables::STICKER_FILE, [](std::string text) { return withField(text, 2, 1, "PARASOLL"); },
         "stickerData.txt, row 1 (line 2): no stage with stickers has the tag 'PARASOLL'"},
        {Tables::HINT_FILE, [](std::string text) { return withField(text, 3, 1, "parasol"); },
         "hintData.txt, row 2 (line 3): no stage has the tag 'parasol'"},
        {Tables::STAGE_FILE, [](std::string text) { return withField(text, 3, 1, "PARASOL"); },
         "stageData.txt, row 2 (line 3): another stage has the tag 'PARASOL'"},
        {Tables::STAGE_FILE, [](std::string text) { return text.substr(text.find('\n') + 1); },
         "stageData.txt, line 1: the first line is a row, not the header"},
        {Tables::HINT_FILE, [](std::string text) { return "\r\n \r\n" + withField(text, 3, 4, ""); },
         "hintData.txt, row 2 (line 5): field 5 of 5 is missing or empty"},
    };
    for (const auto& [file, change, complaint] : cases) {
        harness::App app({}, harness::App::Start::LATER);
        changeTable(app, file, change);
        EXPECT_THAT([&] { app.start(); }, testing::ThrowsMessage<TableError>(testing::HasSubstr(complaint)));
        // The tables must be refused before the store creates its file.
        EXPECT_FALSE(fs::exists(app.device.files.storageFolder() / "zibDB.db"));
    }
}

TEST(Tables, LoadWithBlankLinesAtTheEndsAndAnyLineBreaks) {
    harness::App app({}, harness::App::Start::LATER);
    changeTable(app, Tables::STICKER_FILE, [](std::string text) {
        // Puts a blank line before the header, and a line holding just a tab and an empty one
        // after the last row.
        return "\r\n" + tarnkit::Str::replaceAll(text, "\n", "\r\n") + "\r\n\t\r\n\r\n";
    });
    app.start();
    EXPECT_EQ(app.main().tables->getStickerMax(), 127);
    // The rarity stands at the end of its row, where a '\r' left from the line break would spoil
    // the number.
    EXPECT_EQ(app.main().tables->getStickerRarity(127), 3);
}

}  // namespace
}  // namespace progress
