#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Reads "WxH", such as "1179x2556", with both sides whole numbers from `minSide` to `maxSide`.
std::optional<PixelSize> parsePixelSize(std::string_view text, int minSide, int maxSide);

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// What the device says about itself and its screen when the app starts.
struct Screen {
    std::string os;            ///< Such as "Windows 10" or "iPhone OS 17.5 iPhone14,2".
    std::string manufacturer;  ///< Contains "iOS" or "Android" on a phone.
    std::string model;
    PixelSize resolution;  ///< The whole screen.
    PixelSize windowSize;  ///< The app's part of it.
    PixelRect safeArea;    ///< What no notch, status bar or home indicator covers.
    int dpi = 460;
};

}  // namespace platform
