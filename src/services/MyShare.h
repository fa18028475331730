#pragma once

#include <memory>

#include "shell/SystemBaseClass.h"

namespace engine {
class BitmapData;
}

namespace services {

/// The share sheet. No platform has one yet.
class MyShare final : public shell::SystemBaseClass {
public:
    MyShare() : SystemBaseClass("MyShare") {}

    void shareStrImage(const std::string& /*_msg*/, std::shared_ptr<const engine::BitmapData> /*_img*/ = nullptr,
                       const std::string& /*_url*/ = "") {
        logInfo("この端末はサポートされていません。");
    }
};

}  // namespace services
