// The API server's replies, in the order in which the save transfer asks: an import (the download with the file in
// Base64, then the comparison and the end), and then, if nothing was imported, an upload (a code, then the upload's
// answer). The replies are cut by form feeds; once they run out, the server is out of reach. A reply that cannot be
// used fails its operation and leaves the save as it was.

#include <deque>

#include "Fuzz.h"
#include "Store.h"
#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "standin/TemporaryFolder.h"

namespace {

struct Bed {
    Bed() {
        save::MySqlLite& so = store.open();
        so.data["name"] = "mine";
        if (!so.flush() || !so.backupEXE()) fuzz::fail("the store cannot write a new save");
        store.close();
        live = *store.device().files.read(store.live());
    }

    fuzz::Store store;
    standin::TemporaryFolder noArt;
    engine::Library library{noArt.path()};
    engine::Runtime runtime{library};
    std::string live;  ///< The save "mine".
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Bed bed;
    fuzz::Store& store = bed.store;
    auto& device = store.device();
    store.wipe();
    if (!device.files.write(store.live(), bed.live) || !device.files.write(store.backup(), bed.live)) {
        fuzz::fail("cannot write the save");
    }

    const auto replies = fuzz::pieces(fuzz::asText(data, size), 8);
    std::deque<std::string_view> unanswered(replies.begin(), replies.end());
    device.http.handler = [&](const platform::HttpRequest&) -> platform::HttpResponse {
        if (unanswered.empty()) return {.error = "no route to host"};
        const std::string_view body = unanswered.front();
        unanswered.pop_front();
        return {.status = 200, .body = std::string(body)};
    };
    save::MySqlLite& so = store.open();
    std::optional<bool> imported;
    so.getSaveData("ABCDEFGH", "1234", [&](bool ok) { imported = ok; });
    // Each reply comes at a poll; the import has three at most.
    for (int poll = 0; poll < 4; ++poll) {
        device.poll();
    }
    fuzz::check(imported.has_value(), "an import never answered");
    fuzz::check(*imported == so.torikomiSaikidou, "an import's answer and the store disagree");
    fuzz::check(!device.files.exists(store.storage() / "zibDB.dbtmp") || *imported, "a failed import left its file");
    const auto live = device.files.read(store.live());
    if (*imported) {
        fuzz::check(live != bed.live, "an import that succeeded left the save as it was");
        return 0;
    }
    // Nothing changed in the store while it tried, so its file is the same to the byte.
    fuzz::check(live == bed.live, "a failed import changed the save");

    std::optional<bool> sent;
    so.sendSaveData([&](bool ok, const std::string&, const std::string&) { sent = ok; });
    for (int poll = 0; poll < 3; ++poll) {
        device.poll();
    }
    fuzz::check(sent.has_value(), "an upload never answered");
    return 0;
}
