#pragma once

#include <cstdint>

/// Whole numbers from the platform's random source. Both ends are included.
namespace tarnkit::Random {

std::int32_t range(std::int32_t min, std::int32_t max);
std::uint32_t rangeUint(std::uint32_t min, std::uint32_t max);

}  // namespace tarnkit::Random
