#include "services/MyTenjinConversionMap.h"

#include <array>

namespace services::MyTenjinConversionMap {

namespace {

/// Evenly spaced minimums. They are whole cents, because adding up dollars would move some by a rounding error.
struct Run {
    int first;
    int last;
    int step;
};

struct Model {
    /// The minimums of the fine values 1 to 63.
    std::array<Run, 6> fine;
    /// The minimums of "medium" and "high".
    int medium;
    int high;
};

constexpr Model ADS_ONLY{
    .fine = {{{0, 0, 1}, {2, 10, 2}, {11, 50, 1}, {52, 70, 2}, {73, 85, 3}, {90, 95, 5}}},
    .medium = 30,
    .high = 70,
};
constexpr Model ADS_AND_PURCHASES{
    .fine = {{{0, 0, 1}, {4, 100, 4}, {105, 200, 5}, {210, 300, 10}, {400, 500, 100}, {750, 1750, 250}}},
    .medium = 100,
    .high = 200,
};

}  // namespace

Values lookUp(double lifetimeValue, std::string_view adType) {
    const Model& model = adType == AD_IAP ? ADS_AND_PURCHASES : ADS_ONLY;
    const auto reaches = [lifetimeValue](int cents) { return lifetimeValue >= cents / 100.0; };

    Values values;
    for (const auto& [first, last, step] : model.fine) {
        for (int cents = first; cents <= last && reaches(cents); cents += step)
            ++values.fine;
    }
    if (reaches(model.medium)) values.coarse = "medium";
    if (reaches(model.high)) values.coarse = "high";
    return values;
}

}  // namespace services::MyTenjinConversionMap
