#pragma once

#include <optional>
#include <string>

#include "save/BaseSharedObject.h"
#include "save/MyHTTP.h"

namespace save {

class OneSQL;

/// Moves the whole save file to or from another device by way of the API server.
/// An operation that is started while another runs is dropped, and its callback never runs.
class SaveTransfer {
public:
    /// The code and id under which the server holds an upload.
    struct Ticket {
        std::string savekey;
        std::string rand_id;
    };

    SaveTransfer(BaseSharedObject& store, OneSQL& database, platform::Platform platform, int appID);

    void send(BaseSharedObject::SendCallback answer);
    void withdraw(const Ticket& ticket, BaseSharedObject::ResultCallback answer);
    /// After a failure the save is as it was, and goes on being written.
    void fetch(const Ticket& ticket, BaseSharedObject::ResultCallback answer);

private:
    void post(std::string_view path, const Ticket& ticket, MyHTTP::Callback onReply);
    void postFile(std::string_view path, std::string_view file, const Ticket& ticket, MyHTTP::Callback onReply);

    bool storeTicket(const Ticket& ticket);
    void upload(const Ticket& ticket, const BaseSharedObject::SendCallback& answer);

    /// Writes a download beside the live file and tests it. Gives its bytes as they read back.
    std::optional<std::string> stageDownload(std::string_view base64, const Ticket& ticket);
    void confirmDownload(std::string_view file, const Ticket& ticket, const BaseSharedObject::ResultCallback& answer);
    bool installDownload(const Ticket& ticket);
    void resumeSaving();

    BaseSharedObject& store_;
    OneSQL& database_;
    MyHTTP http_;
    std::string appID_;
};

}  // namespace save
