/*
 * Plays the push, tracking and consent dialogs against a simulated phone and checks when the next
 * one opens and how often the completion runs. The fixture takes away the dialogs' standing
 * answers, so a test decides where answers, suspensions and the end of an identifier fetch fall.
 * Two readings must be kept apart: completions() counts runs of the completion, while
 * optInCompleted() tells whether the chain has ended, and a late consent update can raise the
 * first without the second.
 */
#include "services/Launch.h"
#include "services/MyIDFA.h"
#include "services/MyOptIn.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An iPhone whose dialogs wait for the test's answers.
struct OptInTest : testing::Test, Launch {
    // The map below is initialised before this body runs, so the loop reaches all three dialogs.
    OptInTest() {
        for (const auto& [name, dialog] : dialogs)
            dialog->standingAnswer.reset();
    }

    Texts openDialogs() const {
        Texts open;
        for (const auto& [name, dialog] : dialogs) {
            if (dialog->isOpen()) open.push_back(name);
        }
        return open;
    }
    // Demands that the named dialog is the only one open, so a second dialog beside it fails here.
    // A mismatch leaves this helper but not the calling test.
    void answer(const std::string& name, bool yes) {
        ASSERT_THAT(openDialogs(), ElementsAre(name));
        dialogs.at(name)->answer(yes);
        settle();
    }
    bool completed() { return services().optIn->optInCompleted(); }

    // Sorted by name, not by the order in which the dialogs come.
    const std::map<std::string, standin::Dialog*> dialogs{
        {"push", &phone.push.dialog}, {"tracking", &phone.advertisingId.dialog}, {"consent", &phone.consent.form}};
};

TEST_F(OptInTest, TheDialogsComeOneByOneOnFirstLeavingTheTitle) {
    toTitle();
    EXPECT_THAT(openDialogs(), IsEmpty());

    leaveTitle();
    answer("push", false);
    EXPECT_EQ(phone.push.registrations, 1) << "whatever the answer";
    answer("tracking", true);
    EXPECT_EQ(completions(), 0);
    answer("consent", true);
    EXPECT_EQ(completions(), 1);
    EXPECT_TRUE(completed());

    goTo(shell::SceneId::TITLE);
    leaveTitle();
    EXPECT_THAT(openDialogs(), IsEmpty());
    EXPECT_EQ(completions(), 1);
}

TEST_F(OptInTest, WithNothingToAskItCompletesOnTheTitleAndAgainWithTheIdentifier) {
    phone.grantEverything();
    // The fetch hangs, so the first completion runs while no identifier is there yet.
    phone.advertisingId.holdsFetches = true;
    toTitle();
    EXPECT_EQ(completions(), 1);
    EXPECT_FALSE(services().idfa->hasIDFA());

    phone.advertisingId.finishFetch();
    leaveTitle();
    EXPECT_EQ(completions(), 2);
    EXPECT_EQ(services().idfa->idfa(), phone.advertisingId.identifier);
    EXPECT_EQ(phone.push.registrations, 1);
}

TEST_F(OptInTest, AFetchThatEndsDuringAStepOpensNoSecondDialog) {
    // Tracking is already decided, which leaves push and consent to ask for.
    phone.advertisingId.status = Authorisation::AUTHORISED;
    phone.advertisingId.holdsFetches = true;
    toTitle();
    leaveTitle();
    // The fetch ends while the push dialog is still open; answer() then checks that consent has
    // not opened beside it.
    phone.advertisingId.finishFetch();
    settle();

    answer("push", true);
    answer("consent", true);
    EXPECT_EQ(completions(), 1);
}

TEST_F(OptInTest, AStepDueDuringASuspensionWaitsAndAFetchDoesNotSkipIt) {
    phone.advertisingId.status = Authorisation::AUTHORISED;
    phone.advertisingId.holdsFetches = true;
    toTitle();
    leaveTitle();
    suspend();
    // The answer makes the consent step due, but neither it nor the end of the fetch may open the
    // form before resume().
    answer("push", true);
    phone.advertisingId.finishFetch();
    settle();
    EXPECT_THAT(openDialogs(), IsEmpty());
    EXPECT_EQ(completions(), 0);

    resume();
    settle();
    // Answered directly, because answer() would settle and run the completion before the
    // suspension begins.
    dialogs.at("consent")->answer(true);
    suspend();
    settle();
    EXPECT_EQ(completions(), 1) << "the completion never waits";
}

TEST_F(OptInTest, ALateConsentUpdateRunsTheCompletionButDoesNotEndTheChain) {
    phone.consent.offline = true;
    toTitle();
    leaveTitle();
    // The update now succeeds while the push dialog is open: one completion runs, and the end of
    // the chain brings the second.
    phone.consent.offline = false;
    ASSERT_TRUE(waitUntil([&] { return completions() == 1; }));
    EXPECT_FALSE(completed());

    answer("push", true);
    answer("tracking", true);
    EXPECT_THAT(openDialogs(), IsEmpty()) << "the form waits for the next launch";
    EXPECT_EQ(completions(), 2);
    EXPECT_TRUE(completed());
}

TEST_F(OptInTest, AnEmptyChainIsBuiltAgainWhenTheUpdateEndsLate) {
    phone.grantEverything();
    phone.consent.offline = true;
    toTitle();
    leaveTitle();
    EXPECT_EQ(completions(), 2);

    // Two completions have run by now; the late update adds two more.
    phone.consent.offline = false;
    passTime(32'000);
    settle();
    EXPECT_EQ(completions(), 4);
}

TEST(Identifier, IsNeverLoggedAndAFailedFetchForgetsIt) {
    Launch app;
    app.phone.grantEverything();
    app.toTitle();
    MyIDFA& idfa = *app.services().idfa;
    // With the debug log on, an identifier written there would be found below.
    idfa.setDebugLogEnabled();
    int answers = 0;
    const auto fetch = [&] {
        idfa.getIDFA([&] { ++answers; });
        app.settle();
    };

    fetch();
    EXPECT_TRUE(idfa.hasValidIDFA());
    EXPECT_FALSE(app.device.log.contains(idfa.idfa().value()));

    app.phone.advertisingId.status = Authorisation::DENIED;
    fetch();
    // A refusal leaves an identifier in place but no longer a valid one.
    EXPECT_TRUE(idfa.hasIDFA());
    EXPECT_FALSE(idfa.hasValidIDFA());

    app.phone.advertisingId.identifier.reset();
    fetch();
    EXPECT_FALSE(idfa.hasIDFA());

    // Already denied, so the callback runs before the call returns and no dialog opens: three
    // fetches and this make four answers.
    idfa.requestAuthorisation([&] { ++answers; });
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(app.phone.advertisingId.dialog.timesOpened, 0);
}

}  // namespace
}  // namespace services
