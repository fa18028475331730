#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "save/MySqlLite.h"
#include "standin/HeadlessPlatform.h"
#include "tarnkit/core/Host.h"

namespace save {

/// What the store last put on its error screen.
struct ShownError {
    std::string message;
    std::string buttonLabel;
    std::function<void()> onButton;
};

/// A device on which only the save store runs.
class Device : public standin::HeadlessPlatform {
public:
    static constexpr int APP_ID = 250;

    explicit Device(platform::Settings chosen = {}) : HeadlessPlatform(std::move(chosen)) {}

    /// Ends the store, if there is one, and opens it again; on `client` in place of the in-process server, if given.
    BaseSharedObject& restart(platform::Http* client = nullptr) {
        so.reset();
        error = {};
        const platform::Platform all = platformWith(disk ? *disk : files, client ? *client : http);
        so = std::make_unique<MySqlLite>(all, "zib", APP_ID, std::make_unique<Recorder>(error, notices));
        return *so;
    }

    /// Stores one value under "name", by which tests tell saves apart.
    bool saveAs(const std::string& name) {
        so->data["name"] = name;
        return so->flush();
    }
    std::string nameAfterRestart() { return restart().data["name"].toText(); }

    std::filesystem::path file(const std::string& name) const { return files.storageFolder() / name; }
    const std::filesystem::path live = file("zibDB.db");
    const std::filesystem::path backup = file("zibDB_BACKUP.db");
    const std::filesystem::path download = file("zibDB.dbtmp");

    platform::Files* disk = nullptr;  ///< Used in place of `files` from the next restart on.
    ShownError error;
    /// The passing lines that the store has shown, in their order.
    std::vector<std::string> notices;

private:
    struct Recorder : ErrorDisplay {
        Recorder(ShownError& target, std::vector<std::string>& lines) : shown(target), notices(lines) {}
        void show(const std::string& message, const std::string& label, std::function<void()> onButton) override {
            shown = {message, label, std::move(onButton)};
        }
        void notify(const std::string& line) override { notices.push_back(line); }
        ShownError& shown;
        std::vector<std::string>& notices;
    };

public:
    std::unique_ptr<MySqlLite> so;
};

/// A started device, with the log, random source and timers that the store expects of the app.
struct Bench {
    explicit Bench(platform::Settings settings = {}) : device(std::move(settings)) { device.restart(); }

    Device device;
    tarnkit::Host host{device.platform()};
    engine::Library library{device.files.assetFolder() / "art"};
    engine::Runtime runtime{library};
};

/// Polls until the operation has answered.
inline void settle(Device& device) {
    while (device.http.inFlight() > 0) {
        device.poll();
    }
}

/// No value when the send failed.
inline std::optional<SaveTransfer::Ticket> send(Device& device) {
    std::optional<SaveTransfer::Ticket> ticket;
    device.so->sendSaveData([&](bool ok, const std::string& savekey, const std::string& rand_id) {
        if (ok) ticket = {savekey, rand_id};
    });
    settle(device);
    return ticket;
}

/// No value when the import never answered.
inline std::optional<bool> fetch(Device& device, const SaveTransfer::Ticket& ticket) {
    std::optional<bool> answer;
    device.so->getSaveData(ticket.savekey, ticket.rand_id, [&](bool ok) { answer = ok; });
    settle(device);
    return answer;
}

}  // namespace save
