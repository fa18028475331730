#include "standin/SeededRandom.h"

#include <cmath>
#include <limits>

namespace standin {

double SeededRandom::next() {
    if (!scripted_.empty()) {
        const double value = scripted_.front();
        scripted_.pop_front();
        return value;
    }
    // The standard distributions differ between libraries, so the top bits are made a fraction here.
    constexpr int FRACTION_BITS = std::numeric_limits<double>::digits;
    return std::ldexp(static_cast<double>(generator_() >> (generator_.word_size - FRACTION_BITS)), -FRACTION_BITS);
}

}  // namespace standin
