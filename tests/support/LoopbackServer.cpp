#include "support/LoopbackServer.h"

#include <chrono>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "standin/ApiServer.h"

namespace support {

using namespace std::chrono_literals;

namespace {

constexpr const char* ADDRESS = "127.0.0.1";

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Issuer and subject are the same name and the key signs its own certificate, so a client has to
// be given this very certificate to accept it. It is valid from 3600 seconds before now to 3600
// seconds after, which leaves room for a start time rounded to seconds.
Owned<X509> signOwnCertificate(EVP_PKEY* key) {
    Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -std::chrono::seconds(1h).count());
    X509_gmtime_adj(X509_getm_notAfter(certificate), std::chrono::seconds(1h).count());
    X509_set_pubkey(certificate, key);

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);

    // Clients that connect to a bare IP address compare it with the IP entries of this extension,
    // not with the common name, so without it the host check would fail.
    const Owned<X509_EXTENSION> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, fmt::format("IP:{}", ADDRESS).c_str()),
        X509_EXTENSION_free);
    X509_add_ext(certificate, address.get(), -1);
    X509_sign(certificate, key, EVP_sha256());
    return owned;
}

}  // namespace

LoopbackServer::LoopbackServer(const httplib::Server::Handler& handler, Security security)
    : security_(security), server_(makeServer()) {
    server_->Get(".*", handler);
    // Read by hand, because the library refuses a form as large as a save.
    server_->Post(".*",
                  [handler](httplib::Request request, httplib::Response& response, const httplib::ContentReader& read) {
                      // The reader hands over the body in pieces, and returning true asks for the
                      // next one. They are gathered in `request`, which is a copy taken by value,
                      // so the handler finds the whole body in the usual place.
                      read([&](const char* bytes, std::size_t count) {
                          request.body.append(bytes, count);
                          return true;
                      });
                      handler(request, response);
                  });
    server_->set_keep_alive_max_count(1);  // An idle connection would hold up `stop`.
    port_ = server_->bind_to_any_port(ADDRESS);
    // Thrown before the thread is started: the destructor does not run for an object whose
    // constructor throws, and destroying a joinable thread would end the process.
    if (port_ < 0) throw std::runtime_error("cannot listen on loopback");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    pollUntil([] {}, [this] { return server_->is_running(); });  // `stop` is lost on a server that has yet to start.
}

// `stop` has to come first, since it makes `listen_after_bind` return; `join` would otherwise wait
// for good.
LoopbackServer::~LoopbackServer() {
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::host() const {
    return fmt::format("{}:{}", ADDRESS, port_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("{}://{}{}", security_ == Security::TLS ? "https" : "http", host(), path);
}

// Runs inside the constructor's initializer list and reads `security_` and `folder_`, so both must
// stay declared before `server_` in the class.
std::unique_ptr<httplib::Server> LoopbackServer::makeServer() const {
    if (security_ == Security::PLAIN) return std::make_unique<httplib::Server>();
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = signOwnCertificate(key.get());
    // The file is closed when `file` goes out of scope at the return, so the certificate is
    // complete on disk before the server starts to listen.
    const Owned<BIO> file(BIO_new_file(certificateFile().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// The result keeps a reference to `api`, which must outlive the server. The mutex sits behind a
// shared pointer because a `std::function` has to be copyable; the copies held by the GET and the
// POST route thus take turns on one lock.
httplib::Server::Handler handlerOf(const standin::ApiServer& api) {
    return [&api, turn = std::make_shared<std::mutex>()](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(*turn);
        const auto method = request.method == "POST" ? platform::HttpMethod::POST : platform::HttpMethod::GET;
        const platform::HttpResponse reply = api.handle({"http://127.0.0.1" + request.target, method, request.body});
        response.status = reply.status;
        response.set_content(reply.body, "text/html; charset=utf-8");
    };
}

// `done` is asked before the first poll and before the clock, so a condition that already holds
// costs no poll and wins over an expired deadline. The time is checked between polls, which means
// that one slow `poll` can overrun the 60 seconds.
bool pollUntil(const std::function<void()>& poll, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace support
