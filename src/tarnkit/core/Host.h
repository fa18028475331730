#pragma once

#include <memory>

#include "platform/Platform.h"

namespace tarnkit {

class DisplayInfo;
struct DeviceInfo;

/// Ties the package's static functions (`Log`, `Random`, `Device`) to a platform for as long as it lives, so nothing
/// they remember outlives the app. `Main` owns one; a test without an app makes its own.
class Host {
public:
    explicit Host(platform::Platform platform);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// The youngest living host. Throws `std::logic_error` when there is none.
    static Host& current();

    const platform::Platform& platform() const { return platform_; }
    /// Worked out on first use and then kept.
    const DeviceInfo& device();
    DisplayInfo& display();

private:
    platform::Platform platform_;
    Host* outer_;
    std::unique_ptr<DeviceInfo> device_;
    std::unique_ptr<DisplayInfo> display_;
};

}  // namespace tarnkit
