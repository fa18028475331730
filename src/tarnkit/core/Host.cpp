/*
 * Keeps a chain of living hosts, whose youngest serves `current`, and builds the device and
 * display data on first use.
 */
#include "tarnkit/core/Host.h"

#include <stdexcept>
#include <utility>

#include "platform/Screen.h"
#include "tarnkit/core/DeviceInfo.h"
#include "tarnkit/core/DisplayInfo.h"

namespace tarnkit {

namespace {

Host* youngest = nullptr;

}  // namespace

Host::Host(platform::Platform platform) : platform_(platform), outer_(std::exchange(youngest, this)) {}

Host::~Host() {
    // Relies on hosts ending in the reverse order of their creation.
    youngest = outer_;
}

Host& Host::current() {
    if (!youngest) throw std::logic_error("tarnkit is used without a Host");
    return *youngest;
}

const DeviceInfo& Host::device() {
    if (!device_) {
        device_ = std::make_unique<DeviceInfo>(DeviceInfo::parse(platform_.screen.os, platform_.screen.manufacturer));
    }
    return *device_;
}

DisplayInfo& Host::display() {
    // Comes without a layout; the caller must still run `setup`.
    if (!display_) display_ = std::make_unique<DisplayInfo>();
    return *display_;
}

}  // namespace tarnkit
