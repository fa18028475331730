#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "standin/TemporaryFolder.h"

namespace standin {
class ApiServer;
}

namespace support {

/// A real web server on a free port of 127.0.0.1, for as long as this object lives.
class LoopbackServer {
public:
    enum class Security { PLAIN, TLS };

    /// `handler` answers every GET and POST, on the server's own threads.
    explicit LoopbackServer(const httplib::Server::Handler& handler, Security security = Security::PLAIN);
    ~LoopbackServer();

    int port() const { return port_; }
    /// "127.0.0.1:" and the port.
    std::string host() const;
    std::string url(const std::string& path) const;
    /// With TLS: the certificate, made just now and signed by itself, that a client has to trust.
    std::string certificateFile() const { return folder_.path() / "certificate.pem"; }

private:
    std::unique_ptr<httplib::Server> makeServer() const;

    Security security_;
    standin::TemporaryFolder folder_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

/// Serves the stand-in API server, one request at a time.
httplib::Server::Handler handlerOf(const standin::ApiServer& api);

/// Calls `poll` until `done`; false when that has not happened after a generous wait.
bool pollUntil(const std::function<void()>& poll, const std::function<bool()>& done);

}  // namespace support
