#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

#include "platform/RandomSource.h"

namespace standin {

/// The same numbers for the same seed, on every machine.
class SeededRandom final : public platform::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : generator_(seed) {}

    /// Makes `values` the next numbers drawn; the seeded sequence goes on after them.
    void script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }

    double next() override;

private:
    std::mt19937_64 generator_;
    std::deque<double> scripted_;
};

}  // namespace standin
