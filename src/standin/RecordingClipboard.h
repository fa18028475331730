#pragma once

#include "platform/Clipboard.h"

namespace standin {

class RecordingClipboard final : public platform::Clipboard {
public:
    void setText(const std::string& newText) override { text = newText; }

    std::string text;
};

}  // namespace standin
