#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/AssetFolder.h"
#include "platform/Settings.h"
#include "save/MySqlLite.h"
#include "standin/HeadlessPlatform.h"
#include "tarnkit/core/Host.h"

namespace fuzz {

/// The save store alone on a device that lasts for the whole run, with its files in memory where the system has
/// such a folder. No art, no scenes: nothing but what the store itself touches.
class Store {
public:
    static constexpr int APP_ID = 250;

    struct Shown {
        std::string message;
        std::string buttonLabel;
        std::function<void()> onButton;
    };

    explicit Store(platform::DeviceKind device = platform::DeviceKind::WINDOWS) : device_({.device = device}) {
        // The master file of a phone comes with the app; a desktop makes its own.
        const auto assets = device_.files.useEmptyAssetFolder();
        if (device != platform::DeviceKind::WINDOWS) {
            std::filesystem::copy_file(platform::findAssetFolder() / "zibDB_Master.db", assets / "zibDB_Master.db");
        }
    }

    /// Ends the store, if there is one, and opens it again.
    save::MySqlLite& open() {
        close();
        store_ =
            std::make_unique<save::MySqlLite>(device_.platform(), "zib", APP_ID, std::make_unique<Recorder>(shown));
        return *store_;
    }
    void close() {
        store_.reset();
        shown = {};
        device_.log.clear();
        device_.http.requests.clear();
    }
    /// Deletes every file of the save: the live file, its backup and whatever lies beside them.
    void wipe() {
        close();
        for (const auto& entry : std::filesystem::directory_iterator(storage())) {
            std::filesystem::remove_all(entry.path());
        }
    }

    std::filesystem::path storage() const { return device_.files.storageFolder(); }
    std::filesystem::path live() const { return storage() / "zibDB.db"; }
    std::filesystem::path backup() const { return storage() / "zibDB_BACKUP.db"; }
    standin::HeadlessPlatform& device() { return device_; }

    Shown shown;

private:
    struct Recorder final : save::ErrorDisplay {
        explicit Recorder(Shown& target) : shown(target) {}
        void show(const std::string& message, const std::string& label, std::function<void()> onButton) override {
            shown = {message, label, std::move(onButton)};
        }
        void notify(const std::string&) override {}
        Shown& shown;
    };

    standin::HeadlessPlatform device_;
    tarnkit::Host host_{device_.platform()};
    std::unique_ptr<save::MySqlLite> store_;
};

}  // namespace fuzz
