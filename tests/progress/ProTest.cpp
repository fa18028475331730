/*
 * Drives the progress object through whole plays without running the game's scenes, and checks
 * which stages open, which stickers are given and when prompts fall due. A play picks a stage,
 * empties the stickers gathered so far and then ends with a tag; the result arrays and the stage
 * and sticker states are read afterwards. Where a test restarts or kills the app in between, the
 * states that it reads next come from the save.
 */
#include <gmock/gmock.h>

#include "harness/App.h"
#include "progress/Pro.h"
#include "save/BaseSharedObject.h"

namespace progress {
namespace {

using save::Value;
using testing::ElementsAre;

constexpr int ENDING_STAGE = 31;
constexpr int HIDDEN_STAGE = 32;

class ProTest : public testing::Test {
protected:
    // Looked up on each call, so that no test keeps a reference over a restart of the app.
    Pro& pro() { return *app.main().pro; }

    // The order matters: the ending is given as a tag alone and counts for the stage selected
    // before it, and the reset drops stickers gathered earlier, so they do not count with this
    // ending.
    void play(int stageNo, const std::string& endTag) {
        pro().setStageSelectNo(stageNo);
        pro().stickerArrReset();
        pro().setEndFlg(endTag);
    }

    void clearThrough(int lastStageNo) {
        for (int stageNo = 1; stageNo <= lastStageNo; ++stageNo)
            play(stageNo, "CLEAR1");
    }

    harness::App app;
};

TEST_F(ProTest, ANewSaveOpensFiveStagesAndTheTutorialASixth) {
    EXPECT_TRUE(pro().getTutorialFlg());
    EXPECT_EQ(pro().checkStageStat(5), Tables::STEP_TAIKI);
    EXPECT_EQ(pro().checkStageStat(6), Tables::STEP_MIKAIHO);
    EXPECT_THAT(pro().getStageSticker(1), ElementsAre(0)) << "the first sticker is owned from the start";

    // Ending the tutorial counts as a clear of the selected stage 1 and so opens stage 6, while
    // the sticker count stays at 1.
    pro().setStageSelectNo(1);
    pro().tutorialEnd();
    app.restart();
    EXPECT_FALSE(pro().getTutorialFlg());
    EXPECT_EQ(pro().checkStageStat(1), Tables::STEP_CLEAR_TAIKI);
    EXPECT_EQ(pro().checkStageStat(6), Tables::STEP_KAIHO_TAIKI);
    EXPECT_EQ(pro().getStickerGetMAX(), 1);
}

TEST_F(ProTest, OnlyAFirstClearUnlocksAStage) {
    play(3, "BAD2");
    EXPECT_THAT(pro().RESULT_NEW_STICKER_ARR, ElementsAre(6));
    EXPECT_EQ(pro().checkStageStat(6), Tables::STEP_MIKAIHO);
    play(3, "CLEAR1");
    // The repeated clear yields sticker 7 again, so it is among the results but not among the new
    // ones, and stage 7 stays shut.
    play(3, "CLEAR1");
    EXPECT_THAT(pro().RESULT_STICKER_ARR, ElementsAre(7));
    EXPECT_THAT(pro().RESULT_NEW_STICKER_ARR, testing::IsEmpty());
    EXPECT_EQ(pro().checkStageStat(6), Tables::STEP_KAIHO_TAIKI);
    EXPECT_EQ(pro().checkStageStat(7), Tables::STEP_MIKAIHO);
    EXPECT_THAT(pro().getStageSticker(3), ElementsAre(0, 5));
}

TEST_F(ProTest, AStickerEarnedOnTheWayCountsOnceAndOnlyIfThePlayEnds) {
    pro().setStageSelectNo(4);
    pro().setStickerStatGameScene(3);
    // play() resets the gathered stickers first, so slot 3 is dropped as if that play had been
    // left, and only its hint opens.
    play(4, "BAD1");
    EXPECT_EQ(pro().getStickerStatLocal(4, 3), Tables::STICKER_STEP_HINT_KAIHO);

    // Written out instead of calling play(), whose reset would come after the sticker was
    // gathered. Slot 3 gathered twice plus the ending give two results, not three.
    pro().stickerArrReset();
    pro().setStickerStatGameScene(3);
    pro().setStickerStatGameScene(3);
    pro().setEndFlg("BAD2");
    EXPECT_THAT(pro().RESULT_STICKER_ARR, ElementsAre(9, 10));
    EXPECT_EQ(pro().getStickerStatLocal(4, 3), Tables::STICKER_STEP_KAIHO);
}

TEST_F(ProTest, TheLastTwoStagesOpenByTheirRules) {
    clearThrough(ENDING_STAGE - 2);
    EXPECT_EQ(pro().checkStageStat(ENDING_STAGE), Tables::STEP_MIKAIHO);
    play(ENDING_STAGE - 1, "CLEAR1");
    EXPECT_EQ(pro().checkStageStat(ENDING_STAGE), Tables::STEP_KAIHO_TAIKI);
    EXPECT_EQ(pro().getStickerYudoTiming(), 0);
    pro().setStageSelectNo(ENDING_STAGE);
    pro().setLastEndFlg();
    EXPECT_EQ(pro().getStickerYudoTiming(), 1);

    const Tables& tables = *app.main().tables;
    for (int stickerNo = 1; stickerNo < tables.getStickerMax(); ++stickerNo) {
        // Checked on each pass, before the skip, so the rule is seen on both sides of 100 while
        // the count climbs.
        EXPECT_EQ(pro().checkStageStat(HIDDEN_STAGE) != Tables::STEP_MIKAIHO, pro().getStickerGetMAX() >= 100);
        if (pro().getStickerStat(stickerNo) == Tables::STICKER_STEP_KAIHO) continue;
        // The digit after BAD is the slot, so each sticker still lacking is fetched by one play of
        // its stage.
        play(tables.getStickerStageNo(stickerNo), "BAD" + std::to_string(tables.getStickerSlot(stickerNo)));
    }
    EXPECT_EQ(pro().getStickerGetMAX(), 127);
    EXPECT_FALSE(pro().checkStickerComp());
    // Stage 32 gives no sticker, yet owning all 127 does not complete the album until it is
    // cleared.
    play(HIDDEN_STAGE, "CLEAR1");
    EXPECT_THAT(pro().RESULT_STICKER_ARR, testing::IsEmpty());
    EXPECT_TRUE(pro().checkStickerComp());
}

TEST_F(ProTest, PromptsFallDueWithTheClears) {
    clearThrough(4);
    EXPECT_TRUE(pro().getAdPopOpenTiming());
    EXPECT_FALSE(pro().getReviewTiming());
    play(5, "CLEAR1");
    EXPECT_TRUE(pro().getReviewTiming());
    pro().setReviewFlg(1);
    pro().setReviewFlg(1);
    EXPECT_EQ(pro().getReviewFlg(), Pro::PROMPT_DONE);
}

TEST_F(ProTest, AHintIsSavedAtOnce) {
    pro().setHintKaihoFlg(4, 2);
    // The test flushes nothing itself before the kill, so the hint must have been written by the
    // setter.
    app.kill();
    app.start();
    EXPECT_EQ(pro().getHintKaihoFlg(4, 2), 1);
    EXPECT_EQ(pro().getHintKaihoFlg(4, 1), 0);
}

TEST_F(ProTest, ADamagedSaveLoadsAndCanBePlayedOn) {
    const std::pair<const char*, Value> damages[] = {
        {"stageStatArr", Value()},
        {"stageStatArr", Value::list({0, 99, "x", Value::list({1})})},
        {"stickerKaihoArr", "nonsense"},
        {"stickerKaihoArr", Value::list({1, Value::list({})})},
        {"hintKaihoArr", 7},
        {"initDataFlgArr", Value::list({})},
        {"lastStageNo", 4000},
        {"lastStageNo", -3},
    };
    // One app runs through all the cases, so each damage is laid over the save that the case
    // before it played on with.
    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(key);
        app.main().so->data[key] = value;
        app.main().so->flush();
        app.kill();
        app.start();
        // A stage number out of range must come back within it: neither 4000 nor -3 may reach the
        // caller.
        EXPECT_THAT(pro().getLastStageNo(), testing::AllOf(testing::Ge(1), testing::Le(HIDDEN_STAGE)));

        play(4, "CLEAR1");
        pro().setHintKaihoFlg(4, 1);
        app.restart();
        EXPECT_TRUE(pro().isStageCleared(4));
        EXPECT_EQ(pro().getStickerStatLocal(4, 4), Tables::STICKER_STEP_KAIHO);
        EXPECT_EQ(pro().getHintKaihoFlg(4, 1), 1);
    }
}

}  // namespace
}  // namespace progress
