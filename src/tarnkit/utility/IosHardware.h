/*
 * Names the models and declares the lookups between them and the hardware identifiers. The
 * constants serve as keys: `find` returns one of them, and the two questions below search the
 * table in the source file for the same text. A constant without a row there is never found from
 * an identifier and counts as having a plain top. Each text must be unique, or the questions would
 * answer for whichever row comes first.
 */
#pragma once

#include <string_view>

/// The models of iOS devices.
namespace tarnkit::IosHardware {

// From here to `iPhone_14_Pro` the table gives each model a Dynamic Island.
inline constexpr std::string_view iPhone_16_Pro_Max = "iphone_16_pro_max";
inline constexpr std::string_view iPhone_16_Pro = "iphone_16_pro";
inline constexpr std::string_view iPhone_16_Plus = "iphone_16_plus";
inline constexpr std::string_view iPhone_16 = "iphone_16";
inline constexpr std::string_view iPhone_15_Pro_Max = "iphone_15_pro_max";
inline constexpr std::string_view iPhone_15_Pro = "iphone_15_pro";
inline constexpr std::string_view iPhone_15_Plus = "iphone_15_plus";
inline constexpr std::string_view iPhone_15 = "iphone_15";
inline constexpr std::string_view iPhone_14_Pro_Max = "iphone_14_pro_max";
inline constexpr std::string_view iPhone_14_Pro = "iphone_14_pro";
// This one and `iPhone_14` have a notch, while the two Pro models of the same number have an
// island, so the top cannot be told from the number.
inline constexpr std::string_view iPhone_14_Plus = "iphone_14_plus";
inline constexpr std::string_view iPhone_14 = "iphone_14";
// Stands among models with a notch but has a plain top, as does `iPhone_SE_2nd`.
inline constexpr std::string_view iPhone_SE_3rd = "iphone_se_3rd";
inline constexpr std::string_view iPhone_13_Pro_Max = "iphone_13_pro_max";
inline constexpr std::string_view iPhone_13_Pro = "iphone_13_pro";
inline constexpr std::string_view iPhone_13_mini = "iphone_13_mini";
inline constexpr std::string_view iPhone_13 = "iphone_13";
inline constexpr std::string_view iPhone_12_Pro_Max = "iphone_12_pro_max";
inline constexpr std::string_view iPhone_12_Pro = "iphone_12_pro";
inline constexpr std::string_view iPhone_12_mini = "iphone_12_mini";
inline constexpr std::string_view iPhone_12 = "iphone_12";
inline constexpr std::string_view iPhone_SE_2nd = "iphone_se_2nd";
inline constexpr std::string_view iPhone_11_Pro_Max = "iphone_11_pro_max";
inline constexpr std::string_view iPhone_11_Pro = "iphone_11_pro";
inline constexpr std::string_view iPhone_11 = "iphone_11";
// This one and the three after it have a notch; `iPhone_X` is the last in the list that does.
inline constexpr std::string_view iPhone_XR = "iphone_xr";
inline constexpr std::string_view iPhone_XS_Max = "iphone_xs_max";
inline constexpr std::string_view iPhone_XS = "iphone_xs";
inline constexpr std::string_view iPhone_X = "iphone_x";
// From here to the end of the list, iPads included, each model has a plain top.
inline constexpr std::string_view iPhone_8_Plus = "iphone_8_plus";
inline constexpr std::string_view iPhone_8 = "iphone_8";
inline constexpr std::string_view iPhone_7_Plus = "iphone_7_plus";
inline constexpr std::string_view iPhone_7 = "iphone_7";
// The first SE carries no ordinal, unlike "iphone_se_2nd" and "iphone_se_3rd", so a search for
// this text as a prefix would match all three.
inline constexpr std::string_view iPhone_SE = "iphone_se";
inline constexpr std::string_view iPhone_6s_Plus = "iphone_6s_plus";
inline constexpr std::string_view iPhone_6s = "iphone_6s";
inline constexpr std::string_view iPhone_6_Plus = "iphone_6_plus";
inline constexpr std::string_view iPhone_6 = "iphone_6";
inline constexpr std::string_view iPhone_5s = "iphone_5s";
inline constexpr std::string_view iPhone_5c = "iphone_5c";
inline constexpr std::string_view iPhone_5 = "iphone_5";
inline constexpr std::string_view iPhone_4s = "iphone_4s";
inline constexpr std::string_view iPhone_4 = "iphone_4";
inline constexpr std::string_view iPhone_3GS = "iphone_3gs";
inline constexpr std::string_view iPhone_3G = "iphone_3g";
// A C++ name cannot hold a point, so 129 in the name stands for "12.9" in the text. Code that
// compares texts must use the form with the point; 105 and 97 below work the same way.
inline constexpr std::string_view iPad_Pro_129_6th = "ipad_pro_12.9_6th";
inline constexpr std::string_view iPad_Pro_129_5th = "ipad_pro_12.9_5th";
inline constexpr std::string_view iPad_Pro_129_4th = "ipad_pro_12.9_4th";
inline constexpr std::string_view iPad_Pro_129_3rd = "ipad_pro_12.9_3rd";
inline constexpr std::string_view iPad_Pro_129_2nd = "ipad_pro_12.9_2nd";
inline constexpr std::string_view iPad_Pro_129_1st = "ipad_pro_12.9_1st";
inline constexpr std::string_view iPad_Pro_11_4th = "ipad_pro_11_4th";
inline constexpr std::string_view iPad_Pro_11_3rd = "ipad_pro_11_3rd";
inline constexpr std::string_view iPad_Pro_11_2nd = "ipad_pro_11_2nd";
inline constexpr std::string_view iPad_Pro_11_1st = "ipad_pro_11_1st";
inline constexpr std::string_view iPad_Pro_105_1st = "ipad_pro_10.5_1st";
inline constexpr std::string_view iPad_Pro_97_1st = "ipad_pro_9.7_1st";
inline constexpr std::string_view iPad_mini_6th = "ipad_mini_6th";
inline constexpr std::string_view iPad_mini_5th = "ipad_mini_5th";
// The suffix is not uniform: this text and "ipad_mini_3" end in a bare number, their neighbours in
// an ordinal. Use the constants instead of building a text from a pattern.
inline constexpr std::string_view iPad_mini_4 = "ipad_mini_4";
inline constexpr std::string_view iPad_mini_3 = "ipad_mini_3";
inline constexpr std::string_view iPad_mini_2nd = "ipad_mini_2nd";
inline constexpr std::string_view iPad_mini_1st = "ipad_mini_1st";
inline constexpr std::string_view iPad_Air_5th = "ipad_air_5th";
inline constexpr std::string_view iPad_Air_4th = "ipad_air_4th";
inline constexpr std::string_view iPad_Air_3rd = "ipad_air_3rd";
// A bare number again, between "ipad_air_3rd" and "ipad_air_1st".
inline constexpr std::string_view iPad_Air_2 = "ipad_air_2";
inline constexpr std::string_view iPad_Air_1st = "ipad_air_1st";
inline constexpr std::string_view iPad_10th = "ipad_10th";
inline constexpr std::string_view iPad_9th = "ipad_9th";
inline constexpr std::string_view iPad_8th = "ipad_8th";
inline constexpr std::string_view iPad_7th = "ipad_7th";
inline constexpr std::string_view iPad_6th = "ipad_6th";
inline constexpr std::string_view iPad_5th = "ipad_5th";
inline constexpr std::string_view iPad_4th = "ipad_4th";
inline constexpr std::string_view iPad_3rd = "ipad_3rd";
// Also without an ordinal, so "ipad_2nd" matches nothing.
inline constexpr std::string_view iPad_2 = "ipad_2";
inline constexpr std::string_view iPad_1st = "ipad_1st";
// Has no row in the table, so both questions below answer false for it.
inline constexpr std::string_view Unknown = "unknown";

/// The model, such as "iphone_14", of a hardware identifier, such as "iPhone14,7"; `Unknown` for any other text.
std::string_view find(std::string_view identifier);

/// These two take a model, not an identifier. A Dynamic Island counts as a notch.
bool hasNotch(std::string_view model);
// Whatever gives true here gives true in `hasNotch` as well. A caller that treats the two
// differently must ask this first: "iphone_15" is true for both, "iphone_13" for `hasNotch` only.
bool hasDynamicIsland(std::string_view model);

}  // namespace tarnkit::IosHardware
