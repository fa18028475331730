#pragma once

#include <functional>

namespace ads {

/// How a video ad ended.
enum class VideoAdResult { FINISHED, CANCELED, FAILED, TIMEOUT };

using VideoAdCallback = std::function<void(VideoAdResult)>;

}  // namespace ads
