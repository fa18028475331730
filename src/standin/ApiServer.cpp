/*
 * Answers requests from a table that maps a path to an endpoint. The constructor fills the table
 * with fixed replies and with calls into transfers, which holds the state that the endpoints
 * share. handle cuts a URL down to its path, looks that up and passes the decoded query and form
 * on.
 */
#include "standin/ApiServer.h"

#include <algorithm>

#include "standin/Pages.h"

namespace standin {

namespace {

constexpr int STATUS_OK = 200;
constexpr int STATUS_NOT_FOUND = 404;

std::string_view pathAndQueryOf(std::string_view url) {
    if (const auto scheme = url.find("://"); !url.starts_with('/') && scheme != std::string_view::npos) {
        url.remove_prefix(std::min(url.find('/', scheme + 3), url.size()));
    }
    return url;
}

}  // namespace

ApiServer::ApiServer() {
    answer("/install/zib_install.php", "");
    answer("/api_v1/send_event_ver2.php", "");
    answer("/tenjin/get_tenjin_stat.php", "1");
    answer("/api/v1/firebase_token", "");

    answer("/api_v1/get_shinsei.php", "sinsei_v_no=0.0.0");
    answer("/api_v1/get_max.php",
           "max_re_ios=rewarded-i&max_in_ios=interstitial-i&max_ban_ios=banner-i&max_rec_ios=rectangle-i&"
           "max_re_and=rewarded&max_in_and=interstitial&max_ban_and=banner&max_rec_and=rectangle");
    answer("/app_cm/300x250_disp_ver2.php", HOW_TO_PLAY_PAGE);
    answer("/prof/index_ver3.php", CAST_PAGE);

    // These endpoints capture this, so the server must stay at one address for as long as they are
    // in use. They read only the form, which is empty unless the request is a POST.
    on("/ikou_ver2/get_savekey.php", [this](const Call& call) { return transfers.issueCode(call.form); });
    on("/ikou_ver2/save_json.php", [this](const Call& call) { return transfers.upload(call.form); });
    on("/ikou_ver2/save_can.php", [this](const Call& call) { return transfers.forget(call.form); });
    on("/ikou_ver2/save_get.php", [this](const Call& call) { return transfers.download(call.form); });
    on("/ikou_ver2/save_check.php", [this](const Call& call) { return transfers.compare(call.form); });
    on("/ikou_ver2/save_comp.php", [this](const Call& call) { return transfers.forget(call.form); });
}

void ApiServer::on(std::string path, Endpoint endpoint) {
    endpoints_[std::move(path)] = std::move(endpoint);
}

void ApiServer::answer(std::string path, std::string body) {
    on(std::move(path), [body = std::move(body)](const Call&) { return body; });
}

platform::HttpResponse ApiServer::handle(const platform::HttpRequest& request) const {
    std::string_view target = pathAndQueryOf(request.url);
    const std::string path(target.substr(0, target.find('?')));
    const auto endpoint = endpoints_.find(path);
    if (endpoint == endpoints_.end()) return {.status = STATUS_NOT_FOUND, .body = "Not Found"};

    // Steps over the question mark: "/a?b=1" leaves "b=1". Without a query the search finds
    // nothing, and the clamp leaves an empty view, as removing more than the size is undefined.
    target.remove_prefix(std::min(target.find_first_not_of('?', path.size()), target.size()));
    Call call{.query = platform::decodeForm(target)};
    if (request.method == platform::HttpMethod::POST) call.form = platform::decodeForm(request.body);
    return {.status = STATUS_OK, .body = endpoint->second(call)};
}

}  // namespace standin
