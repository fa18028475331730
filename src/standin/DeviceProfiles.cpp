/*
 * Builds a screen description from a fixed profile for each kind of device, scaling the insets
 * when the caller gives another resolution.
 */
#include "standin/DeviceProfiles.h"

namespace standin {

namespace {

struct Profile {
    const char* os;
    const char* manufacturer;
    const char* model;
    platform::PixelSize resolution;
    int topInset = 0;
    int bottomInset = 0;
};

constexpr Profile DESKTOP{"Windows 10", "Generic Windows", "PC", {640, 1120}};
constexpr Profile IOS_PHONE{"iPhone OS 17.5 iPhone14,2", "Generic iOS", "iPhone14,2", {1170, 2532}, 141, 102};
constexpr Profile ANDROID_PHONE{"Linux 5.15", "Android Linux", "Generic Phone", {1080, 2400}, 63, 0};

const Profile& profileOf(platform::DeviceKind kind) {
    switch (kind) {
        case platform::DeviceKind::IOS: return IOS_PHONE;
        case platform::DeviceKind::ANDROID: return ANDROID_PHONE;
        // WINDOWS leaves the switch for the return below, which also covers a value outside the
        // enum.
        case platform::DeviceKind::WINDOWS: break;
    }
    return DESKTOP;
}

}  // namespace

platform::Screen deviceProfile(platform::DeviceKind kind, std::optional<platform::PixelSize> resolution) {
    const Profile& profile = profileOf(kind);
    const platform::PixelSize size = resolution.value_or(profile.resolution);
    // Multiplying first keeps the share from being cut to 0 by integer division. On an iOS height
    // of 1266, top is 141 * 1266 / 2532 = 70, rounded down, and bottom is 51, which leaves 1145
    // safe.
    const int top = profile.topInset * size.height / profile.resolution.height;
    const int bottom = profile.bottomInset * size.height / profile.resolution.height;
    return {.os = profile.os,
            .manufacturer = profile.manufacturer,
            .model = profile.model,
            .resolution = size,
            .windowSize = size,
            .safeArea = {0, top, size.width, size.height - top - bottom}};
}

}  // namespace standin
