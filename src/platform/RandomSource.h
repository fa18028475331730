#pragma once

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// A uniformly distributed real from 0 up to, but not including, 1.
    virtual double next() = 0;
};

}  // namespace platform
