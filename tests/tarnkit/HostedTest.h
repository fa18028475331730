#pragma once

#include <gmock/gmock.h>

#include "standin/HeadlessPlatform.h"
#include "tarnkit/core/Host.h"

namespace tarnkit {

/// The package on a headless device, without an app.
struct HostedTest : testing::Test {
    standin::HeadlessPlatform device;
    Host host{device.platform()};
};

}  // namespace tarnkit
