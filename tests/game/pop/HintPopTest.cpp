/*
 * Opens the pop-up on stage CARD, whose two hints unlock one after the other, and checks what each
 * answer to a video leads to. One test taps through the confirmation; the others take the callback
 * from awaitVideo() and answer it themselves. Every open() builds a new pop-up, so a hint that is
 * still open afterwards comes from the progress.
 */
#include "ads/NoAdPop.h"
#include "game/pop/HintPop.h"
#include "game/pop/KaihoPop.h"
#include "game/pop/PopFixture.h"

namespace {

using ads::VideoAdResult;

class HintPopTest : public fixture::PopFixture<game::HintPop> {
protected:
    void open() {
        makePop();
        pop->_open();
        settle();
    }

    /// One character a hint: 'o' open, '#' locked, '-' hidden.
    std::string list() const {
        std::string shown;
        // Visibility is asked first, so a hidden hint gives '-' whatever its frame; of the shown
        // ones, frame 1 is locked. One open, one locked and one hidden hint give "o#-".
        for (const char* name : {"_hint1Btn", "_hint2Btn", "_hint3Btn"}) {
            shown += !part(name).visible() ? '-' : part(name).currentFrame() == 1 ? '#' : 'o';
        }
        return shown;
    }

    /// The pop-up of that class that shows above the hints, or null.
    template <class Above>
    Above* showing() const {
        for (const auto& child : pop->children()) {
            if (auto* above = dynamic_cast<Above*>(child.get()); above && above->visible()) return above;
        }
        return nullptr;
    }

    /// Opens the confirmation for the first hint, and gives what its video would be answered through.
    ads::VideoAdCallback awaitVideo() {
        // The first hint must still be locked: an open one brings no confirmation, and showing()
        // would give null.
        open();
        tapAndSettle(part("_hint1Btn"));
        showing<game::KaihoPop>()->changeAdBtnEnabled(false);
        return pop->adCallBack();
    }

    bool isFirstHintStored() const { return pro().getHintKaihoFlg(tables().getSaveNo(CARD), 1) > 0; }
};

TEST_F(HintPopTest, UnlocksInOrderUpToTheStagesCountAndRemembers) {
    // In this mode a tap on the ad button unlocks the hint without the test answering a video.
    pro().NOAD_MODE = 1;
    open();
    for (const auto& [button, before] : {std::pair{"_hint1Btn", "#--"}, {"_hint2Btn", "o#-"}}) {
        ASSERT_EQ(list(), before);
        tapAndSettle(part(button));
        tapAndSettle(showing<game::KaihoPop>()->clip("_dialogMC._adBtn"));
        EXPECT_FALSE(showing<game::KaihoPop>());
    }
    tapAndSettle(part("_hint1Btn"));
    EXPECT_FALSE(showing<game::KaihoPop>()) << "an open hint is no button";

    open();
    EXPECT_EQ(list(), "oo-");
    EXPECT_EQ(part("_hint2Btn").textField("_noTxt").text(), "ヒント2");
    EXPECT_EQ(part("_hint2Btn").textField("_hintTxt").text(), tables().getHintContent("CARD", 2));
}

TEST_F(HintPopTest, ACancelledVideoLeavesTheConfirmationUsable) {
    awaitVideo()(VideoAdResult::CANCELED);
    settle();
    ASSERT_TRUE(showing<game::KaihoPop>());
    tapAndSettle(showing<game::KaihoPop>()->clip("_dialogMC._closeBtn"));
    EXPECT_FALSE(showing<game::KaihoPop>());
    EXPECT_FALSE(isFirstHintStored());
}

TEST_F(HintPopTest, AVideoThatNeverPlaysBringsTheNoticeAndUnlocksNothing) {
    for (const auto result : {VideoAdResult::FAILED, VideoAdResult::TIMEOUT}) {
        awaitVideo()(result);
        settle();
        EXPECT_FALSE(showing<game::KaihoPop>());
        ASSERT_TRUE(showing<ads::NoAdPop>());
        tapAndSettle(showing<ads::NoAdPop>()->clip("_dialogMC._closeBtn"));
        EXPECT_FALSE(showing<ads::NoAdPop>());
        EXPECT_EQ(list(), "#--");
    }
}

TEST_F(HintPopTest, AVideoAnsweredAfterThePlayerHasLeftStillStoresItsHint) {
    const ads::VideoAdCallback answer = awaitVideo();
    // One answer comes while the pop-up is removed but still held, the next once the fixture has
    // let go of it; neither may store the hint.
    pop->_remove();
    answer(VideoAdResult::TIMEOUT);
    removePop();
    answer(VideoAdResult::CANCELED);
    EXPECT_FALSE(isFirstHintStored());

    // With another stage chosen, the hint must still be stored for CARD, and the restart shows
    // that it was saved.
    pro().setStageSelectNo(1);
    answer(VideoAdResult::FINISHED);
    app.kill();
    app.start();
    EXPECT_TRUE(isFirstHintStored());
}

}  // namespace
