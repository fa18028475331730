#pragma once

#include <cstddef>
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

    /// The download is the only long reply: the save as Base64 in a form. No save over 64 MB is ever sent (a larger
    /// one is never copied for the upload), which is 85.4 MB of Base64, and encoding its "+", "/" and "=" for the form
    /// at most triples that, to 256 MB. The other replies are forms of a few fields.
    static constexpr std::size_t DOWNLOAD_REPLY_BYTES = std::size_t{1} << 28;

    SaveTransfer(BaseSharedObject& store, OneSQL& database, platform::Platform platform, int appID);

    void send(BaseSharedObject::SendCallback answer);
    void withdraw(const Ticket& ticket, BaseSharedObject::ResultCallback answer);
    /// After a failure the save is as it was, and goes on being written.
    void fetch(const Ticket& ticket, BaseSharedObject::ResultCallback answer);

private:
    void post(std::string_view path, const Ticket& ticket, MyHTTP::Callback onReply,
              std::size_t maxReplyBytes = platform::HttpRequest::SHORT_REPLY_BYTES);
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
