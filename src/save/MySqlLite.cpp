/*
 * Holds the save twice, as the live `data` and as `dataLast_`, and writes only the keys in which
 * they differ.
 */
#include "save/MySqlLite.h"

#include "save/ValueCodec.h"

namespace save {

MySqlLite::MySqlLite(platform::Platform platform, const std::string& appPrefix, int appID,
                     std::unique_ptr<ErrorDisplay> errorDisplay)
    : errorDisplay_(std::move(errorDisplay)),
      oneSQL_(platform, appPrefix, *errorDisplay_),
      transfer_(*this, oneSQL_, platform, appID),
      dataLast_(oneSQL_.load()) {
    data = dataLast_;
}

bool MySqlLite::flush() {
    if (torikomiSaikidou) return false;

    Data changes;
    for (const auto& [key, live] : data) {
        if (needsWriting(key, live)) changes.emplace(key, live);
    }
    if (!oneSQL_.flush(changes)) return false;

    // Reached only after a successful write. After a failure `dataLast_` stays as it was, so the
    // same keys count as changed at the next flush.
    for (auto& [key, written] : changes) {
        dataLast_[key] = std::move(written);
    }
    return true;
}

bool MySqlLite::backupEXE() {
    if (oneSQL_.isUnsaved() && !flush()) oneSQL_.remindOfUnsaved();
    return oneSQL_.backupEXE();
}

bool MySqlLite::needsWriting(const std::string& key, const Value& live) const {
    const auto stored = dataLast_.find(key);
    // Merely reading a missing key leaves it undefined in the map, which must not cost a write.
    if (stored == dataLast_.end() || stored->second.isNull()) return !live.isUndefined();
    // A value that has become null must be passed on too, since `OneSQL::flush` turns it into the
    // deletion of the row.
    return live.isNull() || hasChanged(stored->second, live);
}

}  // namespace save
