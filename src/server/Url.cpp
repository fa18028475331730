#include "server/Url.h"

#include "platform/HostUrl.h"
#include "shell/Main.h"

namespace server {

std::string apiUrl(std::string_view pathAndQuery) {
    return platform::urlOnHost(shell::Main::getInstance()->domain, pathAndQuery);
}

}  // namespace server
