#pragma once

#include "save/BaseSharedObject.h"
#include "save/ErrorDisplay.h"
#include "save/OneSQL.h"
#include "save/SaveTransfer.h"

namespace save {

/// The store in use: one row of a SQLite table for each key. It reads the table once, when it is made.
class MySqlLite final : public BaseSharedObject {
public:
    MySqlLite(platform::Platform platform, const std::string& appPrefix, int appID,
              std::unique_ptr<ErrorDisplay> errorDisplay);

    bool flush() override;
    bool isStopped() const override { return oneSQL_.isStopped(); }
    /// Also tries again what could not be written, and reminds the player while that still fails.
    bool backupEXE() override;

    void sendSaveData(SendCallback res_func) override { transfer_.send(std::move(res_func)); }
    void sendSaveCan(const std::string& savekey, const std::string& rand_id, ResultCallback res_func) override {
        transfer_.withdraw({savekey, rand_id}, std::move(res_func));
    }
    void getSaveData(const std::string& savekey, const std::string& rand_id, ResultCallback res_func) override {
        transfer_.fetch({savekey, rand_id}, std::move(res_func));
    }

private:
    bool needsWriting(const std::string& key, const Value& live) const;

    std::unique_ptr<ErrorDisplay> errorDisplay_;
    OneSQL oneSQL_;
    SaveTransfer transfer_;
    /// What the table holds.
    Data dataLast_;
};

}  // namespace save
