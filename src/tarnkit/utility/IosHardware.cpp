/*
 * Turns hardware identifiers into model names and tells from a name what sits at the top of that
 * model's screen. Both questions are answered from one constant table, searched from the front:
 * `find` goes from identifier to name, and `topOf` from name to the top. A text that the table
 * lacks gives `Unknown` in the first case and a plain top in the second, so no lookup fails.
 */
#include "tarnkit/utility/IosHardware.h"

#include <algorithm>
#include <array>

namespace tarnkit::IosHardware {

namespace {

/// What interrupts the top of the screen.
enum class Top { PLAIN, NOTCH, ISLAND };

// One row of the table. Several identifiers may share a name, but each row has a single top.
struct Model {
    std::string_view name;
    // Slots that a row does not fill are empty views. A model with a fifth identifier does not
    // compile until the size is raised.
    std::array<std::string_view, 4> identifiers;
    // Rows that leave this out, such as the iPads and the SE models, have neither notch nor
    // island.
    Top top = Top::PLAIN;
};

// The number in an identifier is not the number in the name: "iPhone14,7" is `iPhone_14`, but
// "iPhone14,5" is `iPhone_13`. A new model therefore needs its own row, and an identifier should
// stand in one row only, since the first match wins.
constexpr Model MODELS[] = {
    {iPhone_16_Pro_Max, {"iPhone17,4"}, Top::ISLAND},
    {iPhone_16_Pro, {"iPhone17,3"}, Top::ISLAND},
    {iPhone_16_Plus, {"iPhone17,2"}, Top::ISLAND},
    {iPhone_16, {"iPhone17,1"}, Top::ISLAND},
    {iPhone_15_Pro_Max, {"iPhone16,2"}, Top::ISLAND},
    {iPhone_15_Pro, {"iPhone16,1"}, Top::ISLAND},
    {iPhone_15_Plus, {"iPhone15,5"}, Top::ISLAND},
    {iPhone_15, {"iPhone15,4"}, Top::ISLAND},
    {iPhone_14_Pro_Max, {"iPhone15,3"}, Top::ISLAND},
    {iPhone_14_Pro, {"iPhone15,2"}, Top::ISLAND},
    {iPhone_14_Plus, {"iPhone14,8"}, Top::NOTCH},
    {iPhone_14, {"iPhone14,7"}, Top::NOTCH},
    {iPhone_SE_3rd, {"iPhone14,6"}},
    {iPhone_13_Pro_Max, {"iPhone14,3"}, Top::NOTCH},
    {iPhone_13_Pro, {"iPhone14,2"}, Top::NOTCH},
    {iPhone_13_mini, {"iPhone14,4"}, Top::NOTCH},
    {iPhone_13, {"iPhone14,5"}, Top::NOTCH},
    {iPhone_12_Pro_Max, {"iPhone13,4"}, Top::NOTCH},
    {iPhone_12_Pro, {"iPhone13,3"}, Top::NOTCH},
    {iPhone_12_mini, {"iPhone13,1"}, Top::NOTCH},
    {iPhone_12, {"iPhone13,2"}, Top::NOTCH},
    {iPhone_SE_2nd, {"iPhone12,8"}},
    {iPhone_11_Pro_Max, {"iPhone12,5"}, Top::NOTCH},
    {iPhone_11_Pro, {"iPhone12,3"}, Top::NOTCH},
    {iPhone_11, {"iPhone12,1"}, Top::NOTCH},
    {iPhone_XR, {"iPhone11,8"}, Top::NOTCH},
    {iPhone_XS_Max, {"iPhone11,6", "iPhone11,4"}, Top::NOTCH},
    {iPhone_XS, {"iPhone11,2"}, Top::NOTCH},
    {iPhone_X, {"iPhone10,6", "iPhone10,3"}, Top::NOTCH},
    {iPhone_8_Plus, {"iPhone10,5", "iPhone10,2"}},
    {iPhone_8, {"iPhone10,4", "iPhone10,1"}},
    {iPhone_7_Plus, {"iPhone9,4", "iPhone9,2"}},
    {iPhone_7, {"iPhone9,3", "iPhone9,1"}},
    {iPhone_SE, {"iPhone8,4"}},
    {iPhone_6s_Plus, {"iPhone8,2"}},
    {iPhone_6s, {"iPhone8,1"}},
    {iPhone_6_Plus, {"iPhone7,1"}},
    {iPhone_6, {"iPhone7,2"}},
    {iPhone_5s, {"iPhone6,2", "iPhone6,1"}},
    {iPhone_5c, {"iPhone5,4", "iPhone5,3"}},
    {iPhone_5, {"iPhone5,2", "iPhone5,1"}},
    {iPhone_4s, {"iPhone4,1"}},
    {iPhone_4, {"iPhone3,3", "iPhone3,2", "iPhone3,1"}},
    {iPhone_3GS, {"iPhone2,1"}},
    {iPhone_3G, {"iPhone1,2"}},
    {iPad_Pro_129_6th, {"iPad14,6", "iPad14,5"}},
    {iPad_Pro_129_5th, {"iPad13,11", "iPad13,10", "iPad13,9", "iPad13,8"}},
    {iPad_Pro_129_4th, {"iPad8,12", "iPad8,11"}},
    {iPad_Pro_129_3rd, {"iPad8,8", "iPad8,7", "iPad8,6", "iPad8,5"}},
    {iPad_Pro_129_2nd, {"iPad7,2", "iPad7,1"}},
    {iPad_Pro_129_1st, {"iPad6,8", "iPad6,7"}},
    {iPad_Pro_11_4th, {"iPad14,4", "iPad14,3"}},
    {iPad_Pro_11_3rd, {"iPad13,7", "iPad13,6", "iPad13,5", "iPad13,4"}},
    {iPad_Pro_11_2nd, {"iPad8,10", "iPad8,9"}},
    {iPad_Pro_11_1st, {"iPad8,4", "iPad8,3", "iPad8,2", "iPad8,1"}},
    {iPad_Pro_105_1st, {"iPad7,4", "iPad7,3"}},
    {iPad_Pro_97_1st, {"iPad6,4", "iPad6,3"}},
    {iPad_mini_6th, {"iPad14,2", "iPad14,1"}},
    {iPad_mini_5th, {"iPad11,2", "iPad11,1"}},
    {iPad_mini_4, {"iPad5,2", "iPad5,1"}},
    {iPad_mini_3, {"iPad4,9", "iPad4,8", "iPad4,7"}},
    {iPad_mini_2nd, {"iPad4,6", "iPad4,5", "iPad4,4"}},
    {iPad_mini_1st, {"iPad2,7", "iPad2,6", "iPad2,5"}},
    {iPad_Air_5th, {"iPad13,17", "iPad13,16"}},
    {iPad_Air_4th, {"iPad13,2", "iPad13,1"}},
    {iPad_Air_3rd, {"iPad11,4", "iPad11,3"}},
    {iPad_Air_2, {"iPad5,4", "iPad5,3"}},
    {iPad_Air_1st, {"iPad4,3", "iPad4,2", "iPad4,1"}},
    {iPad_10th, {"iPad13,19", "iPad13,18"}},
    {iPad_9th, {"iPad12,2", "iPad12,1"}},
    {iPad_8th, {"iPad11,7", "iPad11,6"}},
    {iPad_7th, {"iPad7,12", "iPad7,11"}},
    {iPad_6th, {"iPad7,6", "iPad7,5"}},
    {iPad_5th, {"iPad6,12", "iPad6,11"}},
    {iPad_4th, {"iPad3,6", "iPad3,5", "iPad3,4"}},
    {iPad_3rd, {"iPad3,3", "iPad3,2", "iPad3,1"}},
    {iPad_2, {"iPad2,4", "iPad2,3", "iPad2,2", "iPad2,1"}},
    {iPad_1st, {"iPad1,1"}},
};

// Compares names exactly, case included. An identifier passed by mistake matches no row and so
// counts as plain.
Top topOf(std::string_view name) {
    const auto* model = std::ranges::find(MODELS, name, &Model::name);
    return model == std::end(MODELS) ? Top::PLAIN : model->top;
}

}  // namespace

std::string_view find(std::string_view identifier) {
    // Without this check an empty text would equal the unused slots of the first row and be
    // reported as that row's model.
    if (identifier.empty()) return Unknown;
    for (const Model& model : MODELS) {
        // Only the whole text matches: "iPhone14" alone finds nothing. The view returned points to
        // a constant, so it stays valid after the call.
        if (std::ranges::count(model.identifiers, identifier) > 0) return model.name;
    }
    return Unknown;
}

bool hasNotch(std::string_view model) {
    // Asks for anything but plain, so "iphone_15" and "iphone_14" both give true and
    // "iphone_se_3rd" gives false.
    return topOf(model) != Top::PLAIN;
}

bool hasDynamicIsland(std::string_view model) {
    return topOf(model) == Top::ISLAND;
}

}  // namespace tarnkit::IosHardware
