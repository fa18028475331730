/*
 * Plays the server of a save transfer around the map `uploads`. `issueCode` makes an empty entry
 * under a random pair of code and id, `upload` fills it, `download` and `compare` read it, and
 * `forget` removes it. Both halves of the pair must match, and a refusal does not say what was
 * wrong.
 */
#include "standin/TransferService.h"

namespace standin {

namespace {

using platform::encodeForm;

constexpr int CODE_LENGTH = 8;
constexpr int ID_LENGTH = 4;
/// Without the characters that are mistaken for one another when written down.
constexpr std::string_view CODE_CHARACTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

constexpr const char* ACCEPTED = "res_stat=ok";
constexpr const char* REFUSED = "res_stat=ng";

// The order, `savekey` before `rand_id`, must match the keys that `issueCode` makes.
std::pair<std::string, std::string> ticketOf(platform::Form& form) {
    return {form["savekey"], form["rand_id"]};
}

std::string acceptedWith(const std::pair<std::string, std::string>& ticket) {
    return encodeForm({{"res_stat", "ok"}, {"savekey", ticket.first}, {"rand_id", ticket.second}});
}

}  // namespace

std::string TransferService::issueCode(platform::Form form) {
    if (form["app_id"].empty() || form["qv_user_id"].empty()) return REFUSED;
    // Braces evaluate from left to right, so the code is drawn before the id and the same seed
    // gives the same tickets.
    const std::pair ticket{draw(CODE_LENGTH), draw(ID_LENGTH)};
    // The empty entry marks the ticket as issued; without it `upload` would refuse.
    uploads[ticket] = "";
    return acceptedWith(ticket);
}

std::string TransferService::upload(platform::Form form) {
    const auto held = uploads.find(ticketOf(form));
    if (held == uploads.end() || form["jsonStr"].empty()) return REFUSED;
    held->second = form["jsonStr"];
    return acceptedWith(held->first);
}

std::string TransferService::download(platform::Form form) const {
    const auto held = uploads.find(ticketOf(form));
    // A ticket that was issued but never filled is refused just like an unknown one.
    if (held == uploads.end() || held->second.empty()) return REFUSED;
    return acceptedWith(held->first) + '&' + encodeForm({{"jsonStr", held->second}});
}

std::string TransferService::compare(platform::Form form) const {
    const auto held = uploads.find(ticketOf(form));
    return held != uploads.end() && held->second == form["jsonStr"] ? ACCEPTED : REFUSED;
}

std::string TransferService::forget(platform::Form form) {
    uploads.erase(ticketOf(form));
    return ACCEPTED;
}

std::string TransferService::draw(int length) {
    std::string text;
    while (std::ssize(text) < length) {
        // `next` gives less than 1, so with 32 characters the index stays within 0 to 31; 0.5
        // gives 16, an S.
        text += CODE_CHARACTERS[static_cast<std::size_t>(random_.next() * CODE_CHARACTERS.size())];
    }
    return text;
}

}  // namespace standin
