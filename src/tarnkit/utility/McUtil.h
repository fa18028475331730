#pragma once

#include "engine/display/Clip.h"

/// Switches on a clip and everything in it.
namespace tarnkit::McUtil {

/// Taps pass through the container and, `withChildren`, through all that it holds.
void disableTap(engine::Container& container, bool withChildren = true);
void enableTap(engine::Container& container, bool withChildren = true);
/// The same for a container that may be absent.
void disableTap(engine::Container* container, bool withChildren = true);
void enableTap(engine::Container* container, bool withChildren = true);

/// Play or stop the container and every clip nested in it, each where it stands.
inline void playAllClips(engine::Container& container) {
    engine::Clip::playAll(container);
}
inline void stopAllClips(engine::Container& container) {
    engine::Clip::stopAll(container);
}

}  // namespace tarnkit::McUtil
