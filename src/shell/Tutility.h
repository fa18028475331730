#pragma once

#include <memory>

#include "engine/display/BitmapData.h"
#include "tarnkit/utility/McUtil.h"

/// The app's own helpers for clips.
namespace shell::Tutility {

inline constexpr auto& _playAllClips = tarnkit::McUtil::playAllClips;
inline constexpr auto& _stopAllClips = tarnkit::McUtil::stopAllClips;

/// Sets whether the clip and everything in it take taps.
void toEnabled(engine::Container& clip, bool enabled);

/// Hides the object and moves it far off the screen.
void park(engine::DisplayObject& object);

/// A picture of a region of the clip, in the clip's own coordinates. Its size is rounded down.
std::shared_ptr<engine::BitmapData> mcToBitmapData(const engine::DisplayObject& clip, double x, double y, double width,
                                                   double height, double scale);

}  // namespace shell::Tutility
