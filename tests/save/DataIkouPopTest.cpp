/*
 * Works the save transfer pop-up by tapping its buttons, with the in-process server answering. A
 * save named "theirs" is sent, and then the tests withdraw it, press the send button again while
 * requests are held back, or import it over a save named "mine". Answers arrive over later frames,
 * so each test waits for the page that follows before it goes on.
 */
#include <gmock/gmock.h>

#include "engine/display/TextField.h"
#include "harness/App.h"
#include "save/BaseSharedObject.h"
#include "save/DataIkouPop.h"

namespace save {
namespace {

using shell::SceneId;

class TransferPop : public testing::Test {
protected:
    // Also used after app.end(), so the blank scenes are set up anew on each start.
    void start() {
        app.start();
        app.useBlankScene(SceneId::TITLE);
        app.useBlankScene(SceneId::SELECT);
        app.waitForScene(SceneId::TITLE);
    }

    engine::Clip& part(const std::string& path) { return app.main().clip("dataIkouPop." + path); }
    void tap(const std::string& path) { app.tap(part(path)); }

    void send(int hungRequests = 0) {
        start();
        app.main().so->data["name"] = "theirs";
        DataIkouPop::show();
        tap("top_in.okuruBtn");
        // Set after the pop-up is opened, so that the requests held back are those that the send
        // button causes.
        app.device.http.hangNext(hungRequests);
        tap("sousin_in.sendBtn");
    }

    harness::App app{{}, harness::App::Start::LATER};
};

TEST_F(TransferPop, ASentSaveHoldsTheScreenUntilItIsWithdrawn) {
    send();
    ASSERT_TRUE(app.waitUntil([&] { return part("sousin2_in").visible(); }));
    app.end();
    start();
    // Nobody called show() in this run: a save that is still out brings the pop-up back by itself.
    ASSERT_TRUE(DataIkouPop::isShown());
    tap("sousin2_in.send_ok_mc.copyBtn");
    EXPECT_EQ(app.device.clipboard.text(), app.device.api.transfers.uploads.begin()->first.first);

    tap("sousin2_in.canBtn");
    app.step(3);
    app.goTo(SceneId::SELECT);
    EXPECT_FALSE(DataIkouPop::isShown());
    EXPECT_THAT(app.device.api.transfers.uploads, testing::IsEmpty());
}

TEST_F(TransferPop, ButtonsAreIgnoredWhileARequestRuns) {
    send(2);
    // Straight to the button, since the busy notice covers it; once while the code is asked for, once during the
    // upload, when the code is already stored.
    const auto transferRequests = [&] {
        return std::ranges::count_if(app.device.http.requests, [](const auto& request) {
            return request.url.find("/ikou_ver2/") != std::string::npos;
        });
    };
    // With one request out, the code is awaited; with two, the upload. Each hangs while the button
    // is pressed again, and the single upload at the end shows that neither press began another
    // transfer.
    for (const int sent : {1, 2}) {
        ASSERT_TRUE(app.waitUntil([&] { return transferRequests() == sent; }));
        part("tushinchu").hide();
        tap("sousin_in.sendBtn");
        app.device.http.releaseHung();
    }
    ASSERT_TRUE(app.waitUntil([&] { return part("sousin2_in").visible(); }));
    const auto& [ticket, file] = *app.device.api.transfers.uploads.begin();
    EXPECT_EQ(app.main().so->data["savekey"].toText(), ticket.first);
    EXPECT_EQ(app.main().so->data["dataikou"].toInt(), 1);
    EXPECT_EQ(app.device.api.transfers.uploads.size(), 1U);
}

TEST_F(TransferPop, ImportsWithATypedCodeAndAPastedId) {
    send();
    ASSERT_TRUE(app.waitUntil([&] { return part("sousin2_in").visible(); }));
    const auto [code, id] = app.device.api.transfers.uploads.begin()->first;
    app.main().so->data["name"] = "mine";
    // It is 1 since the send; 0 makes the pop-up open on its first page, as on a device that has
    // sent nothing.
    app.main().so->data["dataikou"] = 0;
    DataIkouPop::show();
    tap("top_in.torikomuBtn");
    // Pressed with both fields empty, so both marks must appear.
    tap("jusin_in.jusinBtn");
    EXPECT_TRUE(part("jusin_in.ng_mc2").visible());
    EXPECT_TRUE(part("jusin_in.ng_mc3").visible());

    // The tap gives the field the focus that typeText() needs, while the id goes in through the
    // paste button.
    app.tap(part("jusin_in").textField("input_mc.savekey_txt").globalBounds().centre());
    app.runtime().typeText(code);
    app.device.clipboard.setText(id);
    tap("jusin_in.input_mc.haritukeBtn2");
    tap("jusin_in.jusinBtn");
    ASSERT_TRUE(app.waitUntil([&] { return part("jusin2_in").visible(); }, 24));
    app.restart();
    EXPECT_EQ(app.main().so->data["name"].toText(), "theirs");
}

}  // namespace
}  // namespace save
