/*
 * Runs save transfers between two simulated devices, checking the requests made and what is left
 * on disk. A send asks the server for a key and then uploads the save, which `device.api` holds
 * until the other device fetches it with the ticket. The tests of failed fetches spoil one step at
 * a time and then check that the receiving device still has its own save and can write to it. The
 * TLS tests use a real HTTP client and a loopback server instead of the simulated connection.
 */
#include <gmock/gmock.h>

#include "platform/HostUrl.h"
#include "platform/desktop/CurlHttp.h"
#include "save/Base64.h"
#include "save/Device.h"
#include "save/SaveFiles.h"
#include "support/LoopbackServer.h"

namespace save {
namespace {

namespace fs = std::filesystem;
using standin::ApiServer;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::MatchesRegex;

const std::string COMPARE = "/ikou_ver2/save_check.php";

/// `sender` holds the save "theirs" and `device` the save "mine". Both talk to `device.api`.
class Transfer : public testing::Test, protected Bench {
protected:
    Transfer() {
        sender.http.handler = device.http.handler;
        sender.restart();
        EXPECT_TRUE(sender.saveAs("theirs") && device.saveAs("mine"));
    }

    // Returns a reference into the server's store, so a test can plant another upload by assigning
    // to it. `at` throws for an unknown ticket instead of adding an empty upload.
    std::string& heldUnder(const SaveTransfer::Ticket& ticket) {
        return device.api.transfers.uploads.at({ticket.savekey, ticket.rand_id});
    }

    /// The held upload after `change` has been run on it.
    std::string altered(const SaveTransfer::Ticket& ticket, const std::string& change) {
        const fs::path scratch = sender.file("scratch.db");
        EXPECT_TRUE(sender.files.write(scratch, *decodeBase64(heldUnder(ticket))));
        // The temporary Database is destroyed at the end of this statement, before the file is
        // read back.
        Database(scratch, Database::Mode::READ_WRITE).run(change);
        return encodeBase64(*sender.files.read(scratch));
    }

    // Run after a failed fetch, to show that the device is not left waiting for a restart. The new
    // value is flushed and checked again after `nameAfterRestart`, so keeping it in memory alone
    // is not enough.
    void expectMineGoesOn() {
        EXPECT_FALSE(device.so->torikomiSaikidou);
        device.so->data["later"] = true;
        EXPECT_TRUE(device.so->flush());
        EXPECT_EQ(device.nameAfterRestart(), "mine");
        EXPECT_EQ(device.so->data["later"], Value(true));
    }

    Device sender;
};

std::vector<std::string> urlsOf(const Device& device) {
    std::vector<std::string> urls;
    for (const auto& request : device.http.requests) {
        urls.push_back(request.url);
    }
    return urls;
}

auto isUrl(const std::string& page, const std::string& marks = "??") {
    return MatchesRegex("https://[a-z.]+/ikou_ver2/" + page + "\\.php[?]{" + std::to_string(marks.size()) +
                        "}xram=[0-9]+&xtime=1743476400000");
}

TEST_F(Transfer, MovesASaveToAnotherDevice) {
    const auto ticket = send(sender).value();
    EXPECT_THAT(urlsOf(sender), ElementsAre(isUrl("get_savekey"), isUrl("save_json")));
    EXPECT_THAT(sender.http.requests[0].body, MatchesRegex("app_id=250&qv_user_id=[a-zA-Z]{16}"));
    EXPECT_EQ(sender.restart().data["savekey"], Value(ticket.savekey));

    EXPECT_EQ(fetch(device, ticket), true);
    EXPECT_THAT(urlsOf(device), ElementsAre(isUrl("save_get", "?"), isUrl("save_check"), isUrl("save_comp")));
    EXPECT_EQ(device.http.requests[0].body, "savekey=" + ticket.savekey + "&rand_id=" + ticket.rand_id + "&app_id=250");
    EXPECT_TRUE(device.so->torikomiSaikidou);
    // After an import the running object must refuse to save, or the old data could replace the
    // imported file before the restart.
    EXPECT_FALSE(device.saveAs("too late"));
    EXPECT_FALSE(fs::exists(device.download));
    EXPECT_EQ(device.nameAfterRestart(), "theirs");
}

TEST_F(Transfer, ASecondSendReusesTheUserIdAndOneAtOnceIsDropped) {
    ASSERT_TRUE(send(sender));
    std::string answered;
    sender.so->sendSaveData([&](bool, const std::string& savekey, const std::string&) { answered += savekey; });
    sender.poll();
    sender.so->sendSaveData([](auto&&...) { ADD_FAILURE() << "the dropped send answered"; });
    settle(sender);

    // Two requests for each of the two sends that ran and none for the dropped one. Index 2 is
    // therefore the second send's get_savekey, and an equal body means an equal qv_user_id.
    ASSERT_EQ(sender.http.requests.size(), 4u);
    EXPECT_EQ(sender.http.requests[2].body, sender.http.requests[0].body);
    EXPECT_EQ(sender.restart().data["savekey"], Value(answered));
}

TEST_F(Transfer, EachRequestHasFiveSecondsOfItsOwn) {
    std::optional<bool> answer;
    sender.so->sendSaveData([&](bool ok, auto&&...) { answer = ok; });
    runtime.advanceTo(1000);
    // The first request is already out, so the second one hangs. It starts at 1000 and times out
    // at 1000 + 5000 = 6000, whereas one limit for the whole send would have ended it at 5000.
    sender.http.hangNext();
    sender.poll();
    runtime.advanceTo(5999);
    EXPECT_EQ(answer, std::nullopt);
    runtime.advanceTo(6000);
    EXPECT_EQ(answer, false);
    EXPECT_EQ(sender.http.inFlight(), 0);
    EXPECT_TRUE(send(sender));
}

TEST_F(Transfer, ASendFailsOnAnyReplyButOk) {
    // The last two bodies both say ok and must still fail: one lacks the key and the id, the other
    // has both but carries as_stat=9.
    for (const char* body : {"", "res_stat=ng", "<html>%%&&==</html>", "res_stat=ok",
                             "res_stat=ok&savekey=AAAAAAAA&rand_id=BBBB&as_stat=9"}) {
        device.api.answer("/ikou_ver2/get_savekey.php", body);
        EXPECT_FALSE(send(sender)) << body;
        EXPECT_EQ(sender.so->data["savekey"], Value("")) << body;
    }
}

TEST_F(Transfer, NothingMovesWhenTheBackupFails) {
    const auto ticket = send(sender).value();
    sender.files.failWrites = true;
    sender.http.requests.clear();
    EXPECT_FALSE(send(sender));
    EXPECT_THAT(urlsOf(sender), ElementsAre(isUrl("get_savekey"))) << "the old backup was uploaded";

    fs::remove(device.backup);
    fs::create_directory(device.backup);
    EXPECT_EQ(fetch(device, ticket), false);
    expectMineGoesOn();
}

TEST_F(Transfer, ABadDownloadNeverTouchesTheLiveFile) {
    const auto ticket = send(sender).value();
    std::string corrupt = *decodeBase64(heldUnder(ticket));
    corrupt.replace(corrupt.size() - 4096, 8, 8, 'x');
    // Every text is built before the loop first replaces the held upload, so each `altered` call
    // starts from the good one.
    const std::pair<const char*, std::string> downloads[] = {
        {"loose Base64", " " + heldUnder(ticket)},
        {"no database", encodeBase64(std::string(2000, '?'))},
        {"a damaged page", encodeBase64(corrupt)},
        {"no table", altered(ticket, "DROP TABLE etc_data_zib")},
        {"a column short", altered(ticket, "ALTER TABLE etc_data_zib DROP COLUMN type")},
        {"no code", altered(ticket, "DELETE FROM etc_data_zib WHERE key = 'savekey'")},
        {"another code", altered(ticket, "UPDATE etc_data_zib SET value = 'ZZZZZZZZ' WHERE key = 'savekey'")},
    };
    for (const auto& [fault, text] : downloads) {
        SCOPED_TRACE(fault);
        heldUnder(ticket) = text;
        // A second name for the present live file. If a fetch swapped in another file,
        // `equivalent` would be false even with equal contents. The link is removed in each round
        // because create_hard_link throws when the name exists.
        fs::create_hard_link(device.live, device.file("same"));
        device.http.requests.clear();

        EXPECT_EQ(fetch(device, ticket), false);
        EXPECT_EQ(device.http.requests.size(), 1u);
        EXPECT_TRUE(fs::equivalent(device.live, device.file("same")));
        EXPECT_FALSE(fs::exists(device.download));
        fs::remove(device.file("same"));
        expectMineGoesOn();
    }
}

TEST_F(Transfer, SavingGoesOnAfterAnImportThatFailsLate) {
    const auto ticket = send(sender).value();
    // Each function runs while the server answers save_check, when the download is already on disk
    // but not yet swapped in.
    const std::pair<const char*, std::function<std::string()>> mishaps[] = {
        {"the server refuses", [] { return "res_stat=ng"; }},
        {"the swap fails", [&] { return device.files.failWrites = true, "res_stat=ok"; }},
        {"the file goes bad meanwhile", [&] { return fs::resize_file(device.download, 5000), "res_stat=ok"; }},
    };
    for (const auto& [mishap, reply] : mishaps) {
        SCOPED_TRACE(mishap);
        // Written after the last run's last backup, so returning to that backup would lose it.
        device.so->data["before"] = mishap;
        ASSERT_TRUE(device.so->flush());
        device.restart();
        // The init-captures copy the bindings, because the handler stays installed after the
        // round's variables are gone.
        device.api.on(COMPARE, [&, mishap = mishap, reply = reply](const ApiServer::Call&) {
            device.so->data["meanwhile"] = mishap;
            // A flush during the import is refused, yet the value must not be lost: the last check
            // of the round finds it after a later flush and restart.
            EXPECT_FALSE(device.so->flush());
            return reply();
        });

        EXPECT_EQ(fetch(device, ticket), false);
        device.files.failWrites = false;
        EXPECT_FALSE(fs::exists(device.download));
        expectMineGoesOn();
        EXPECT_EQ(device.so->data["before"], Value(mishap));
        EXPECT_EQ(device.so->data["meanwhile"], Value(mishap));
    }
}

TEST(HostUrl, IsPlainHttpOnlyForALoopbackHostThatAsksForIt) {
    EXPECT_EQ(platform::urlOnHost("api.test", "/a"), "https://api.test/a");
    EXPECT_EQ(platform::urlOnHost("127.0.0.1:8443", "/a"), "https://127.0.0.1:8443/a");
    EXPECT_EQ(platform::urlOnHost("http://127.0.0.1:8080", "/a"), "http://127.0.0.1:8080/a");
    EXPECT_EQ(platform::urlOnHost("http://[::1]", "/a"), "http://[::1]/a");
    // In the third host, "localhost:1" is user information before the @, and the real host is
    // api.test. The second merely begins like localhost.
    for (const char* host : {"http://api.test", "http://localhost.test", "http://localhost:1@api.test", "ftp://a"}) {
        EXPECT_THROW(platform::urlOnHost(host, "/a"), std::invalid_argument) << host;
    }
}

/// The same two devices, with the real client and the stand-in server behind a socket.
class TransferOverTls : public Transfer {
protected:
    TransferOverTls() { sender.settings.apiHost = device.settings.apiHost = server.host(); }

    std::optional<SaveTransfer::Ticket> sendBy(platform::Http& client) {
        bool answered = false;
        std::optional<SaveTransfer::Ticket> ticket;
        sender.restart(&client).sendSaveData([&](bool ok, const std::string& savekey, const std::string& rand_id) {
            answered = true;
            if (ok) ticket = {savekey, rand_id};
        });
        EXPECT_TRUE(support::pollUntil([&] { client.poll(); }, [&] { return answered; }));
        return ticket;
    }

    // Must be declared before `curl`, which needs the certificate file while it is constructed.
    LoopbackServer server{support::handlerOf(device.api), LoopbackServer::Security::TLS};
    platform::CurlHttp curl{server.certificateFile()};
};

TEST_F(TransferOverTls, MovesASaveAndLogsNothingOfIt) {
    const auto ticket = sendBy(curl).value();
    std::optional<bool> answer;
    device.restart(&curl).getSaveData(ticket.savekey, ticket.rand_id, [&](bool ok) { answer = ok; });
    ASSERT_TRUE(support::pollUntil([&] { curl.poll(); }, [&] { return answer.has_value(); }));

    EXPECT_EQ(answer, true);
    EXPECT_EQ(device.nameAfterRestart(), "theirs");
    EXPECT_THAT(device.log.lines, testing::IsEmpty());
}

// Base64 makes 4 characters of each started group of 3 bytes, and percent-encoding makes 3 of each
// character. For example, 4 bytes give 2 groups, 8 characters and 24 encoded bytes, to which the
// 1000 is added.
TEST(TransferLimits, TheLargestSaveThatIsSentFitsInAReply) {
    // As Base64, with every character of it percent-encoded, and room for the other fields.
    const std::uint64_t largestDownload = (SaveFiles::MAX_COPIED_BYTES + 2) / 3 * 4 * 3 + 1000;
    EXPECT_GT(SaveTransfer::DOWNLOAD_REPLY_BYTES, largestDownload);
}

// `sendBy` also expects its callback to have run, so the refusal must arrive as a failed send and
// not as silence.
TEST_F(TransferOverTls, SendsNothingToAServerItCannotVerify) {
    platform::CurlHttp distrustful("");
    EXPECT_FALSE(sendBy(distrustful));
    EXPECT_TRUE(device.api.transfers.uploads.empty());
}

}  // namespace
}  // namespace save
