/*
 * Scales one draw from the platform's random source to a range of whole numbers.
 */
#include "tarnkit/utility/Random.h"

#include <cmath>

#include "platform/RandomSource.h"
#include "tarnkit/core/Host.h"

namespace tarnkit::Random {

namespace {

// Computed in double, so the width cannot overflow 32 bits. A draw of 0.5 for 1 to 6 gives
// floor(3.0) + 1 = 4.
double draw(double min, double max) {
    return std::floor(Host::current().platform().random.next() * (max - min + 1)) + min;
}

}  // namespace

std::int32_t range(std::int32_t min, std::int32_t max) {
    return static_cast<std::int32_t>(draw(min, max));
}

std::uint32_t rangeUint(std::uint32_t min, std::uint32_t max) {
    return static_cast<std::uint32_t>(draw(min, max));
}

}  // namespace tarnkit::Random
