/*
 * Notes each address instead of opening it, and reports success to the caller every time.
 */
#pragma once

#include <vector>

#include "platform/UrlOpener.h"

namespace standin {

class RecordingUrlOpener final : public platform::UrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

    std::vector<std::string> opened;
};

}  // namespace standin
