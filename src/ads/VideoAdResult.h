#pragma once

#include <functional>

namespace ads {

/// How a video ad ended.
enum class VideoAdResult { FINISHED, CANCELED, FAILED, TIMEOUT };

enum class VideoKind { INTERSTITIAL, REWARDED };

using VideoAdCallback = std::function<void(VideoAdResult)>;
using VideoLoadCallback = std::function<void(bool success)>;

}  // namespace ads
