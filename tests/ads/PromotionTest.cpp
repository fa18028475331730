#include "ads/AdsFixture.h"
#include "ads/promotion/Promotion.h"
#include "platform/desktop/HtmlViews.h"
#include "shell/MainShori.h"

namespace ads {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* PROMOTION_PATH = "/app_cm/300x250_disp_ver2.php";

class PromotionTest : public AdsFixture {
protected:
    PromotionTest() : AdsFixture({.apiHost = "api.test"}) {}

    // Looked up on each call, since opening a page can put another view in the place of the
    // newest.
    standin::FetchingWebView& view() const { return *app.device.webViews.newest; }
    void show() {
        // A page left open by the case before would otherwise still stand there, and its old
        // answer would be judged.
        ads().closeJishaZengamen();
        ads().showJishaZengamen();
        app.step(2);
    }
};

TEST_F(PromotionTest, ALinkOpensOutsideLoadsInsideOrIsDropped) {
    // Told apart by their traces: OUTSIDE opens one address in the system, INSIDE makes one HTTP
    // request, DROPPED does neither.
    enum Fate { OUTSIDE, INSIDE, DROPPED };
    // The host decides, not the text of the address: "click.test" in the query, as the start of a
    // longer host or before an "@" still leads outside. The scheme counts too, so `file:` is
    // dropped even with the right host.
    const struct {
        std::string clickHost, url;
        Fate fate;
    } cases[] = {
        {"click.test", "https://click.test/go", INSIDE},
        {"click.test", "https://other.test/?from=click.test", OUTSIDE},
        {"click.test", "https://click.test.other.test/", OUTSIDE},
        {"click.test", "https://click.test@other.test/", OUTSIDE},
        {"click.test", "file://click.test/etc/passwd", DROPPED},
        {"", "http://other.test/", OUTSIDE},
        {"", "market://details?id=app", OUTSIDE},
        {"", "javascript:alert(1)", DROPPED},
        {"", "tel:110", DROPPED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        app.device.settings.adClickHost = c.clickHost;
        show();
        // Cleared after `show()`, whose own page request would otherwise be counted as the link's.
        app.device.http.requests.clear();
        app.device.urlOpener.opened.clear();
        view().followLink(c.url);
        EXPECT_EQ(app.device.urlOpener.opened.size(), c.fate == OUTSIDE ? 1U : 0U);
        EXPECT_EQ(app.device.http.requests.size(), c.fate == INSIDE ? 1U : 0U);
    }
}

TEST_F(PromotionTest, QueryValuesAreEncoded) {
    app.main().mainShori->vNo = "1&x=2";
    show();
    // Left as it is, the "&" would end the value at "1" and start a parameter of its own named x.
    EXPECT_THAT(view().location(), HasSubstr("&v_no=1%26x%3D2&"));
}

TEST_F(PromotionTest, AnErrorPageIsKnownByItsTitle) {
    // "Notes" begins like "Not Found" and is still a proper title.
    const std::pair<std::string, bool> cases[] = {
        {"Our apps", true}, {"", false}, {"Error 404", false}, {"Page Not Found", false}, {"Notes", true}};
    for (const auto& [title, isShown] : cases) {
        app.device.api.answer(PROMOTION_PATH, "<title>" + title + "</title>");
        show();
        EXPECT_EQ(ads().isShownJishaZengamen(), isShown) << title;
        EXPECT_EQ(view().viewport.y > 0, isShown) << title;
    }
}

TEST_F(PromotionTest, APageOfSomeHundredKilobytesIsShownAndOneOfMegabytesFails) {
    // Both pages carry a good title, so only their size can make the difference.
    for (const auto& [bytes, isShown] : {std::pair{200'000, true}, std::pair{2'000'000, false}}) {
        app.device.api.answer(PROMOTION_PATH, "<title>Our apps</title>" + std::string(bytes, 'x'));
        show();
        EXPECT_EQ(ads().isShownJishaZengamen(), isShown) << bytes;
    }
}

TEST_F(PromotionTest, APageThatDoesNotComeIsGivenUpAfterThreeSeconds) {
    app.device.http.hangNext();
    show();
    app.step(2 * SECOND);
    // A page still loading counts as shown. The two steps in `show()` and these two seconds stay
    // below the limit, and the next second passes it.
    EXPECT_TRUE(ads().isShownJishaZengamen());
    app.step(SECOND);
    EXPECT_FALSE(ads().isShownJishaZengamen());
}

TEST_F(PromotionTest, NoPageComesOverTheSavesErrorScreen) {
    // Too little room for the saves, which brings up the error screen at the restart.
    app.device.files.freeBytes = 1000;
    app.restart();
    app.device.http.requests.clear();
    app.waitForScene(SceneId::TITLE);
    ASSERT_TRUE(app.main().find("saveErrorScreen"));
    ads().showJishaWall();
    app.step(SECOND);
    EXPECT_FALSE(ads().isShownJishaZengamen() || ads().isShownJishaWall());
    for (const auto& request : app.device.http.requests) {
        EXPECT_THAT(request.url, testing::Not(HasSubstr(PROMOTION_PATH)));
    }
}

TEST_F(PromotionTest, TheWallCoversTheSelectScreenUntilItIsClosed) {
    tap("headerMC.seriesBtn");
    EXPECT_EQ(view().title(), "お屋敷の人々");
    EXPECT_FALSE(app.tapPointOf(part("footerMC.rightBtn")));
    app.tap(app.main().clip("Appjisha.button_close"));
    EXPECT_TRUE(app.tapPointOf(part("footerMC.rightBtn")));
}

TEST_F(PromotionTest, AfterASuspensionAFailedPageIsLoadedAgainAndAShownOneComesBack) {
    ads().showJishaWall();
    auto& wall = dynamic_cast<Appjisha&>(app.main().clip("Appjisha"));
    std::string heard;
    wall.setCompleteCallback([&] { heard += "complete "; });
    wall.setFailedCallback([&] { heard += "failed "; });
    // Drops the view that came with the wall, so that `_start()` has to load anew and meets the
    // failure set up just before it.
    wall._deleteWebView();
    app.device.http.failNext();
    wall._start();
    app.step();
    EXPECT_EQ(wall.stat(), Promotion::STAT_FAILURE);
    wall._onActive();
    app.step();
    EXPECT_EQ(heard, "failed complete ");

    // From here on the page is loaded, so coming back must only move its view into the window
    // again, without a request.
    app.device.http.requests.clear();
    wall._chudan();
    EXPECT_LT(view().viewport.y, 0);
    wall._onActive();
    EXPECT_GT(view().viewport.y, 0);
    EXPECT_THAT(app.device.http.requests, IsEmpty());

    wall.setStopCallback([] { ADD_FAILURE() << "a removed screen says nothing"; });
    wall._remove();
    EXPECT_FALSE(ads().isShownJishaWall());
}

TEST_F(PromotionTest, OnlyAViewOfThePlainTypeGivesWayToAFullScreenAd) {
    NativeWebViewPackage package(app.main());
    // Sets the viewport anew on each call, as the package decides at that moment whether its view
    // may be seen.
    const auto comesIntoSight = [&] {
        package.setViewPort({0, 100, 300, 250});
        return view().viewport.y == 100;
    };
    EXPECT_TRUE(comesIntoSight());
    ads().showInterAdMC();
    EXPECT_FALSE(comesIntoSight());
    package.setType(NativeWebViewPackage::TYPE_ADHOUCHI);
    EXPECT_TRUE(comesIntoSight());
}

TEST_F(PromotionTest, TheDesktopsViewTakesTapsOnlyWhereItIsAndReportsItsLinks) {
    app.device.api.answer("/page", R"(<title>T</title><body style="margin: 0"><div style="height: 100px">text</div>
                                      <a href="/next" style="display: block; height: 100px">link</a></body>)");
    const auto page = platform::HtmlViews(app.device.http, DeviceKind::WINDOWS, app.device.screen).create();
    std::vector<std::string> links;
    page->loadUrl("https://api.test/page");
    app.step();
    const auto listening = page->locationChanging.connect([&](const std::string& url, bool& cancel) {
        links.push_back(url);
        cancel = true;
    });
    EXPECT_EQ(page->title(), "T");

    // The view shows the page's first 150 pixels at 300 to 450. A tap at 350 meets the text at 50,
    // one at 470 would meet the link at 170 but lies below the view, and one at 410 meets the link
    // at 110.
    page->setViewport({0, 300, 20, 150});
    app.tap({5, 350});
    app.tap({5, 470});
    EXPECT_THAT(links, IsEmpty()) << "the text, and the part of the link below the view";
    app.tap({5, 410});
    EXPECT_THAT(links, ElementsAre("https://api.test/next"));
}

struct PromotionOnScreen : AdsFixture, testing::WithParamInterface<std::tuple<DeviceKind, platform::PixelSize>> {
    PromotionOnScreen() : AdsFixture({.device = std::get<0>(GetParam()), .screen = std::get<1>(GetParam())}) {}
};

TEST_P(PromotionOnScreen, ThePageLiesInTheMiddleOfTheWindowAtTheStagesScale) {
    ads().showJishaZengamen();
    app.step(2);
    const platform::PixelRect page = app.device.webViews.newest->viewport;
    const platform::PixelSize window = app.device.screen.windowSize;
    // The tighter side sets the scale: 1170 x 2532 gives min(1.83, 2.26), so the page is about 878
    // pixels wide; on 1536 x 2048 the height decides.
    const double scale = std::min(window.width / 640.0, window.height / 1120.0);
    EXPECT_NEAR(page.x + page.width / 2.0, window.width / 2.0, 2);
    EXPECT_NEAR(page.y + page.height / 2.0, window.height / 2.0, 2);
    EXPECT_NEAR(page.width, 480 * scale, 2);
}

INSTANTIATE_TEST_SUITE_P(ExactTallAndWide, PromotionOnScreen,
                         testing::Combine(testing::Values(DeviceKind::IOS, DeviceKind::ANDROID),
                                          testing::Values(platform::PixelSize{640, 1120},
                                                          platform::PixelSize{1170, 2532},
                                                          platform::PixelSize{1536, 2048})));

}  // namespace
}  // namespace ads
