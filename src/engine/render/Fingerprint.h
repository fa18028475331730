#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace engine {

/// A 64-bit digest of a sequence of numbers, mixed well enough that equal digests mean equal sequences in practice.
class Fingerprint {
public:
    template <class... Numbers>
    void add(Numbers... numbers) {
        (mix(bitsOf(numbers)), ...);
    }

    std::uint64_t value() const { return value_; }
    bool operator==(const Fingerprint&) const = default;

private:
    template <class Number>
    static std::uint64_t bitsOf(Number number) {
        if constexpr (std::is_floating_point_v<Number>) {
            return std::bit_cast<std::uint64_t>(static_cast<double>(number));
        } else {
            return static_cast<std::uint64_t>(number);
        }
    }

    void mix(std::uint64_t bits) {
        value_ = (value_ ^ bits) * 0xBF58476D1CE4E5B9 + 0x9E3779B97F4A7C15;
        value_ = (value_ ^ value_ >> 32) * 0x94D049BB133111EB;
        value_ ^= value_ >> 29;
    }

    std::uint64_t value_ = 0;
};

}  // namespace engine
