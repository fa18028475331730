#pragma once

/// Why an interstitial is shown.
namespace ads::InterAdType {

inline constexpr const char* HOUCHI = "Houchi";
inline constexpr const char* CHUDAN = "Chudan";
inline constexpr const char* SCENE_CHANGE = "SceneChange";
inline constexpr const char* ANY = "Any";

}  // namespace ads::InterAdType
