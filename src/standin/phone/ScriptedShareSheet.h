#pragma once

#include <vector>

#include "platform/ShareSheet.h"
#include "standin/phone/Dialog.h"
#include "standin/phone/Scripted.h"

namespace standin {

class ScriptedShareSheet final : public Scripted<platform::ShareSheet> {
public:
    using Scripted::Scripted;

    void open(const Content& content) override;
    bool hasPhotoApp() const override { return photoAppInstalled; }
    void openPhotoApp(const Content& content) override { open(content); }

    /// A yes shares and a no cancels. The sheet closes one poll after it has told which.
    Dialog sheet{events_};
    /// Makes `open` throw.
    bool failsToOpen = false;
    bool photoAppInstalled = false;
    std::vector<Content> opened;  ///< Oldest first.
};

}  // namespace standin
