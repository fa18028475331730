#pragma once

#include "platform/Clipboard.h"

namespace platform {

/// The desktop's clipboard. Works while a window is open.
class SdlClipboard final : public Clipboard {
public:
    std::string text() const override;
    void setText(const std::string& text) override;
};

}  // namespace platform
