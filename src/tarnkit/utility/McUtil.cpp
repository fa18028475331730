/*
 * Switches taps on or off for a container and, if asked, for its children. The pointer forms do
 * nothing on null and otherwise hand over to the reference forms, which do the work.
 */
#include "tarnkit/utility/McUtil.h"

namespace tarnkit::McUtil {

void disableTap(engine::Container& container, bool withChildren) {
    container.setTapEnabled(false);
    if (withChildren) container.setChildrenTapEnabled(false);
}

void enableTap(engine::Container& container, bool withChildren) {
    container.setTapEnabled(true);
    if (withChildren) container.setChildrenTapEnabled(true);
}

void disableTap(engine::Container* container, bool withChildren) {
    if (container) disableTap(*container, withChildren);
}

void enableTap(engine::Container* container, bool withChildren) {
    if (container) enableTap(*container, withChildren);
}

}  // namespace tarnkit::McUtil
