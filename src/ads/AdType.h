#pragma once

/// The kinds of ad unit.
namespace ads::AdType {

inline constexpr const char* FOOTER = "footer";
inline constexpr const char* RECTANGLE = "mrec";
inline constexpr const char* INTER_AD = "inter_ad";
inline constexpr const char* INTERSTITIAL_VIDEO = "interstitial_video";
inline constexpr const char* REWORDED_VIDEO = "rewarded_video";

}  // namespace ads::AdType
