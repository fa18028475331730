#pragma once

#include <memory>

#include "engine/display/BitmapData.h"

namespace tarnkit::BitmapUtil {

/// A scaled copy. Its size is rounded up.
std::shared_ptr<engine::BitmapData> resize(const engine::BitmapData& source, double scaleX, double scaleY);

}  // namespace tarnkit::BitmapUtil
