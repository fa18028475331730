/*
 * Carries the save file to and from the API server as Base64 in form fields, each reply starting
 * the next step. Sending gets a ticket, writes it into the save, refreshes the backup and uploads
 * that copy. Fetching works the other way: the download is staged beside the live file, compared
 * by the server, and then moved over the live file while the connections are closed. The backup
 * made before staging is what a failed install returns to, so that order must be kept.
 */
#include "save/SaveTransfer.h"

#include "platform/Files.h"
#include "save/Base64.h"
#include "save/OneSQL.h"
#include "save/UserId.h"

namespace save {

namespace {

using platform::Form;

// The client adds a "?" of its own, so five of these URLs carry two. The server has always been asked that way.
constexpr std::string_view ISSUE_CODE = "ikou_ver2/get_savekey.php?";
constexpr std::string_view UPLOAD = "ikou_ver2/save_json.php?";
constexpr std::string_view WITHDRAW = "ikou_ver2/save_can.php?";
constexpr std::string_view DOWNLOAD = "ikou_ver2/save_get.php";
constexpr std::string_view COMPARE = "ikou_ver2/save_check.php?";
constexpr std::string_view COMPLETE = "ikou_ver2/save_comp.php?";

/// The ticket in a reply that succeeded and has one.
std::optional<SaveTransfer::Ticket> ticketIn(Form reply) {
    if (!MyHTTP::succeeded(reply) || reply["savekey"].empty()) return std::nullopt;
    return SaveTransfer::Ticket{reply["savekey"], reply["rand_id"]};
}

}  // namespace

SaveTransfer::SaveTransfer(BaseSharedObject& store, OneSQL& database, platform::Platform platform, int appID)
    : store_(store), database_(database), http_(platform), appID_(std::to_string(appID)) {}

void SaveTransfer::send(BaseSharedObject::SendCallback answer) {
    // Tested before the ticket is cleared, so a dropped call leaves the stored ticket of a running
    // transfer alone.
    if (http_.isBusy()) return;
    // Blanks the old ticket, so that a failed request leaves empty texts in the store and not the
    // previous code.
    storeTicket({});
    http_._request(ISSUE_CODE, {{"app_id", appID_}, {"qv_user_id", userIdOf(store_)}}, [this, answer](Form reply) {
        const auto ticket = ticketIn(std::move(reply));
        if (!ticket) return answer(false, "", "");
        upload(*ticket, answer);
    });
}

void SaveTransfer::upload(const Ticket& ticket, const BaseSharedObject::SendCallback& answer) {
    // The file carries its own code, by which the other device knows that it got the right one.
    const SaveFiles& files = database_.files();
    // The order matters: the ticket must be in the live file before the backup is copied from it,
    // and the backup is what gets read. If either step fails, nothing is uploaded.
    const auto file = storeTicket(ticket) && database_.backUpNow() ? files.disk.read(files.backup) : std::nullopt;
    if (!file) return answer(false, "", "");

    postFile(UPLOAD, *file, ticket, [answer](Form reply) {
        const auto confirmed = ticketIn(std::move(reply));
        if (!confirmed) return answer(false, "", "");
        answer(true, confirmed->savekey, confirmed->rand_id);
    });
}

bool SaveTransfer::storeTicket(const Ticket& ticket) {
    store_.data["savekey"] = ticket.savekey;
    store_.data["rand_id"] = ticket.rand_id;
    return store_.flush();
}

void SaveTransfer::withdraw(const Ticket& ticket, BaseSharedObject::ResultCallback answer) {
    post(WITHDRAW, ticket, [answer](Form reply) { answer(MyHTTP::succeeded(std::move(reply))); });
}

void SaveTransfer::fetch(const Ticket& ticket, BaseSharedObject::ResultCallback answer) {
    post(
        DOWNLOAD, ticket,
        [this, answer](Form reply) {
            // Passes a copy, because `jsonStr` is still read from `reply` below.
            const auto issued = ticketIn(reply);
            const auto file = issued && database_.backUpNow() ? stageDownload(reply["jsonStr"], *issued) : std::nullopt;
            if (!file) return answer(false);
            confirmDownload(*file, *issued, answer);
        },
        DOWNLOAD_REPLY_BYTES);
}

std::optional<std::string> SaveTransfer::stageDownload(std::string_view base64, const Ticket& ticket) {
    SaveFiles& files = database_.files();
    const auto bytes = decodeBase64(base64);
    // A file that is no save gives no stored text, which equals no ticket, so it is refused like
    // one with a foreign code.
    if (bytes && files.disk.write(files.download, *bytes) &&
        files.storedText(files.download, "savekey") == ticket.savekey) {
        // Read back from the disk, so that the server compares what was really written and not the
        // bytes in memory.
        return files.disk.read(files.download);
    }
    files.disk.remove(files.download);
    return std::nullopt;
}

void SaveTransfer::confirmDownload(std::string_view file, const Ticket& ticket,
                                   const BaseSharedObject::ResultCallback& answer) {
    // From here on the live file must stay equal to the backup, to which a failure returns.
    database_._close();
    // `file` views a string that belongs to `fetch`, so it is encoded within this call and the
    // callback does not capture it. The ticket is captured as a copy.
    postFile(COMPARE, file, ticket, [this, ticket, answer](Form reply) {
        if (!MyHTTP::succeeded(std::move(reply)) || !installDownload(ticket)) {
            database_.files().disk.remove(database_.files().download);
            resumeSaving();
            return answer(false);
        }
        // `resumeSaving` is not called on success: its flush would write the data still in memory
        // over the downloaded save.
        store_.torikomiSaikidou = true;
        // The new file is already in place, so the answer does not wait for this reply and its
        // outcome is ignored.
        post(COMPLETE, ticket, {});
        answer(true);
    });
}

bool SaveTransfer::installDownload(const Ticket& ticket) {
    SaveFiles& files = database_.files();
    // Taken before the move, after which no file lies under the download's name.
    const auto expectedSize = files.disk.size(files.download);
    if (!files.moveDownloadToLive()) {
        files.disk.remove(files.download);
        return false;
    }
    // Checks the file again in its final place; a mismatch in size or code puts the backup back.
    if (files.disk.size(files.live) == expectedSize && files.storedText(files.live, "savekey") == ticket.savekey) {
        return true;
    }
    database_.rollBackToBackup();
    return false;
}

void SaveTransfer::resumeSaving() {
    // Must come before the flush, which needs the connections. The live file is by now either
    // untouched or restored from the backup.
    database_._open();
    store_.flush();  // What changed while the connections were closed.
}

void SaveTransfer::post(std::string_view path, const Ticket& ticket, MyHTTP::Callback onReply,
                        std::size_t maxReplyBytes) {
    http_._request(path, {{"savekey", ticket.savekey}, {"rand_id", ticket.rand_id}, {"app_id", appID_}},
                   std::move(onReply), maxReplyBytes);
}

void SaveTransfer::postFile(std::string_view path, std::string_view file, const Ticket& ticket,
                            MyHTTP::Callback onReply) {
    // Despite its name, `jsonStr` carries the database file in Base64, four characters for every
    // three bytes.
    http_._request(
        path,
        {{"jsonStr", encodeBase64(file)}, {"savekey", ticket.savekey}, {"rand_id", ticket.rand_id}, {"app_id", appID_}},
        std::move(onReply));
}

}  // namespace save
