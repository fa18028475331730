/*
 * Keeps the text in memory, so the machine's own clipboard is neither read nor changed.
 */
#pragma once

#include "platform/Clipboard.h"

namespace standin {

class RecordingClipboard final : public platform::Clipboard {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace standin
