#pragma once

#include "platform/UrlOpener.h"

namespace platform {

/// Opens URLs with the desktop's xdg-open, which gets the URL as its one argument; no command line is built.
class BrowserOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

}  // namespace platform
