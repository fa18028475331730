#pragma once

#include <functional>
#include <map>
#include <string>

#include "save/Value.h"

namespace save {

/// The save's keys and values. Reading a missing key with `[]` is harmless: it gives an undefined value.
using Data = std::map<std::string, Value>;

/// The save store as the game sees it: read and write `data`, then `flush`. Null deletes a key.
class BaseSharedObject {
public:
    using ResultCallback = std::function<void(bool ok)>;
    using SendCallback = std::function<void(bool ok, const std::string& savekey, const std::string& rand_id)>;

    virtual ~BaseSharedObject() = default;

    /// Writes what changed since the last flush, all or nothing. False when it was not written.
    virtual bool flush() = 0;
    /// An error screen covers the app, and nothing is read or written until it restarts.
    virtual bool isStopped() const = 0;
    /// Refreshes the backup copy if anything was written since the last one. False when the copy is out of date.
    /// Called at every scene change, where a write that failed is also tried again.
    virtual bool backupEXE() = 0;

    /// Uploads the save and answers with the code and id under which another device can fetch it.
    virtual void sendSaveData(SendCallback res_func) = 0;
    /// Withdraws an upload.
    virtual void sendSaveCan(const std::string& savekey, const std::string& rand_id, ResultCallback res_func) = 0;
    /// Fetches an upload and makes it the save that the next start reads.
    virtual void getSaveData(const std::string& savekey, const std::string& rand_id, ResultCallback res_func) = 0;

    Data data;
    /// An import has replaced the file under this run, so nothing more is written until the app restarts.
    bool torikomiSaikidou = false;
};

}  // namespace save
