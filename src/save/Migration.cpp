#include "save/Migration.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace save {

namespace {

constexpr const char* BATCHES_DONE = "System.MigrationNo";

/// The value of an old key, which is deleted; `fallback` when the save does not have it.
Value take(Data& data, const std::string& oldKey, Value fallback) {
    const auto old = data.find(oldKey);
    if (old == data.end() || old->second.isUndefined()) return fallback;
    return std::exchange(old->second, nullptr);
}

bool takeSwitch(Data& data, const std::string& oldKey) {
    return take(data, oldKey, false).toNumber() == 1;
}

/// Moves the values of the shell and the services under "System.".
void doBatch000(Data& data) {
    data["System.LastLaunch"] = take(data, "System.LastAppData", take(data, "lastAppData", 0));
    data["System.EventUserKubun"] = take(data, "event_user_kubun", 0);
    data["System.QnPushFlg"] = takeSwitch(data, "pushFlg");
    data["System.NoAds"] = takeSwitch(data, "noad");
    data["System.QVUserId"] = take(data, "system_qv_user_id", "");
    data["System.RefundCount"] = take(data, "system_refund_count", 0);
}

/// A new batch goes at the end.
constexpr void (*BATCH_LIST[])(Data&) = {doBatch000};

}  // namespace

Data& Migration::migrate(Data& data) const {
    for (int batchNo = std::max(data[BATCHES_DONE].toInt(), 0); batchNo < std::ssize(BATCH_LIST); ++batchNo) {
        logDebug(fmt::format("migrate() @ batch {}", batchNo));
        BATCH_LIST[batchNo](data);
        data[BATCHES_DONE] = batchNo + 1;
    }
    return data;
}

}  // namespace save
