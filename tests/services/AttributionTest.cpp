#include "services/Launch.h"
#include "services/MyFirebase.h"
#include "services/MyTenjin.h"

namespace services {
namespace {

using platform::NativeArguments;
using testing::ElementsAre;
using testing::IsEmpty;

// Has no "VRQTenjin" in front because attributionCalls() strips it; a check that uses callsOf()
// has to add it again.
constexpr const char* UPDATE = "UpdatePostbackConversionValue";

TEST(Attribution, StartsWithTheLaterOfTheServersSwitchAndTheDecisionAndSetsUpOnce) {
    Launch app;
    // The failed request leaves the switch unknown, so the decision below comes first and has to
    // wait for the repeated request.
    app.replies[SWITCH_PATH] = {.error = "offline"};
    app.toTitle();
    app.services().tenjin->setOptInOut(false);
    EXPECT_THAT(app.attributionCalls(), IsEmpty());

    app.replies.clear();
    app.passTime(10'000);
    // OptOut has to come before Connect, so that the refusal is in force when the connection is
    // made.
    EXPECT_THAT(app.attributionCalls(), ElementsAre("Setup", "OptOut", "Connect", UPDATE));

    app.phone.attribution.calls.clear();
    app.services().tenjin->setOptInOut(true);
    // A later decision connects again but does not repeat Setup.
    EXPECT_THAT(app.attributionCalls(), ElementsAre("Connect", UPDATE));
}

TEST(Attribution, StaysOffUnlessTheServerSaysYesAndOnlyAnErrorIsAskedAgain) {
    // The number is how many requests are expected within the time below. A 200 reply other than
    // yes settles the matter, even when empty, while an error status is asked about once more in
    // that time.
    const std::pair<platform::HttpResponse, int> cases[] = {
        {{.status = 200, .body = "0"}, 1},
        {{.status = 200, .body = ""}, 1},
        {{.status = 404, .body = "<h1>Not Found</h1>"}, 2},
        {{.status = 500, .body = "<h1>Error</h1>"}, 2},
    };
    for (const auto& [reply, requests] : cases) {
        Launch app;
        // With permissions granted, a refusal cannot be the reason why no call is made.
        app.phone.grantEverything();
        app.replies[SWITCH_PATH] = reply;
        app.toTitle();
        app.passTime(10'000);
        EXPECT_THAT(app.attributionCalls(), IsEmpty()) << reply.body;
        EXPECT_THAT(app.urlsOf(SWITCH_PATH), testing::SizeIs(requests)) << reply.body;
    }
}

TEST(Attribution, StaysOffWithoutAKey) {
    Launch app;
    app.phone.grantEverything();
    app.device.settings.attributionKey.clear();
    app.toTitle();
    EXPECT_THAT(app.attributionCalls(), IsEmpty());
}

TEST(Attribution, AnErrorWhileActingOnTheReplyAsksAgain) {
    Launch app;
    app.start();
    app.services().tenjin->setOptInOut(true);
    // The exception is thrown while the reply to the switch request is being handled, which must
    // count as a failed request and not end the retries.
    app.phone.attribution.react("VRQTenjinConnect", [] { throw std::runtime_error("not now"); });
    app.step();
    app.phone.attribution.answer("VRQTenjinConnect", {});
    app.passTime(10'000);
    // Setup is not repeated. The first Connect threw, so no conversion value follows it; the
    // second one completes.
    EXPECT_THAT(app.attributionCalls(), ElementsAre("Setup", "Connect", "Connect", UPDATE));
}

TEST(Attribution, RevenueAddsUpAcrossLaunchesAndOnlyAChangedValueReachesIos) {
    for (const DeviceKind kind : {DeviceKind::IOS, DeviceKind::ANDROID}) {
        Launch app(kind);
        app.toTitle();
        // An unreadable total counts as zero: 0.25 is added to it, and 0.001 after the relaunch
        // gives 0.251. The euro amount is left out, and the purchase does not count as ad revenue.
        app.saved("System.Tenjin.AdRevenue") = "damaged";
        app.services().tenjin->addAdRevenue(0.25, "USD");
        app.kill();
        app.toTitle();

        MyTenjin& tenjin = *app.services().tenjin;
        tenjin.setOptInOut(true);
        tenjin.addAdRevenue(0.001, "USD");
        tenjin.addAdRevenue(5, "EUR");
        tenjin.addIapRevenue(75, "JPY");
        EXPECT_DOUBLE_EQ(tenjin.getAdRevenue(), 0.251);

        std::vector<NativeArguments> expected;
        // 0.25 and 0.251 dollars share the row with 21, so the small addition causes no call. The
        // yen purchase moves the total to the row with 57. Android gets no conversion values.
        if (kind == DeviceKind::IOS) expected = {{21, "low", false}, {57, "high", false}};
        EXPECT_EQ(app.phone.attribution.callsOf(std::string("VRQTenjin") + UPDATE), expected);
    }
}

TEST(Attribution, EventsAndPurchasesReachTheirNativeFunctionsOnceSetUp) {
    using Call = standin::NativeSide::Call;
    for (const DeviceKind kind : {DeviceKind::IOS, DeviceKind::ANDROID}) {
        Launch app(kind);
        app.toTitle();
        MyTenjin& tenjin = *app.services().tenjin;
        const auto report = [&] {
            // Clears what setOptInOut() caused, so the second report holds just the four calls
            // made here.
            app.phone.attribution.calls.clear();
            tenjin.sendTestEvent();
            tenjin.sendEventWithValue("level", 3);
            tenjin.sendTransaction("tea", "JPY", 2, 120);
            tenjin.sendTransaction("tea", "JPY", 2, 120, "id", "receipt", "signature");
            return app.phone.attribution.calls;
        };
        EXPECT_THAT(report(), IsEmpty());
        tenjin.setOptInOut(true);
        const bool isIos = kind == DeviceKind::IOS;
        // The longer transaction passes two of its three texts: id and receipt on iOS, receipt and
        // signature on Android. The event value 3 travels as text.
        EXPECT_THAT(
            report(),
            ElementsAre(Call{"VRQTenjinEventWithValue", {"__test_event"}},
                        Call{"VRQTenjinEventWithNameAndValue", {"level", "3"}},
                        Call{"VRQTenjinTransaction", {"tea", "JPY", 2, 120.0}},
                        Call{"VRQTenjinTransaction2",
                             {"tea", "JPY", 2, 120.0, isIos ? "id" : "receipt", isIos ? "receipt" : "signature"}}));
    }
}

TEST(ConversionMap, AValueThatEqualsAMinimumTakesItsRow) {
    struct Case {
        const char* model;
        double dollars;
        MyTenjinConversionMap::Values values;
    };
    // Rows start at their minimum: 0.0199 still gives 1, 0.02 gives 2. A negative amount gives 0,
    // amounts beyond the last row stay at 63, and an unknown model is read as AD_ONLY.
    const Case cases[] = {
        {"AD_ONLY", -1, {0, "low"}},      {"AD_ONLY", 0, {1, "low"}},        {"AD_ONLY", 0.0199, {1, "low"}},
        {"AD_ONLY", 0.02, {2, "low"}},    {"AD_ONLY", 0.11, {7, "low"}},     {"AD_ONLY", 0.29, {25, "low"}},
        {"AD_ONLY", 0.3, {26, "medium"}}, {"AD_ONLY", 0.52, {47, "medium"}}, {"AD_ONLY", 0.7, {56, "high"}},
        {"AD_ONLY", 0.85, {61, "high"}},  {"AD_ONLY", 0.95, {63, "high"}},   {"other", 100, {63, "high"}},
        {"other", 0.3, {26, "medium"}},   {"AD_IAP", 0.96, {25, "low"}},     {"AD_IAP", 1, {26, "medium"}},
        {"AD_IAP", 2, {46, "high"}},      {"AD_IAP", 3.9, {56, "high"}},     {"AD_IAP", 5, {58, "high"}},
        {"AD_IAP", 7.5, {59, "high"}},    {"AD_IAP", 17.5, {63, "high"}},
    };
    for (const auto& [model, dollars, values] : cases) {
        EXPECT_EQ(MyTenjinConversionMap::lookUp(dollars, model), values) << model << ' ' << dollars;
    }
}

TEST(AnalyticsSdk, ImpressionsAreDroppedUntilAStartSucceeds) {
    Launch app;
    auto& sdk = app.phone.analyticsSdk;
    app.toTitle();
    MyFirebase& firebase = *app.services().firebase;

    sdk.failsToStart = true;
    firebase.initialize();
    firebase.logAdImpression("early", "BANNER", "net", 1);
    sdk.failsToStart = false;
    firebase.initialize();
    // Does nothing, since the start before it succeeded; the two starts counted below are the
    // failed one and the successful one.
    firebase.initialize();
    firebase.logAdImpression("unit", "REWARDED", "net", 0.5);

    EXPECT_EQ(sdk.starts, 2);
    const platform::AnalyticsSdk::Parameters parameters{
        {"ad_platform", "AppLovin"}, {"ad_source", "net"}, {"ad_format", "REWARDED"},
        {"ad_unit_name", "unit"},    {"value", 0.5},       {"currency", "USD"}};
    EXPECT_THAT(sdk.logged, ElementsAre(testing::FieldsAre("ad_impression", parameters)));
}

}  // namespace
}  // namespace services
