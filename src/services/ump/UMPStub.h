#pragma once

#include "platform/NativeExtensions.h"

namespace services::ump {

/// Takes the place of the native side on a desktop, where no consent is needed. Unlike a native side it sends its
/// status events inside the call.
class UMPStub final : public platform::NativeContext {
public:
    platform::NativeValue call(const std::string& function, const platform::NativeArguments& arguments) override;
};

}  // namespace services::ump
