/*
 * Reads frames, ranges, eases and keys from YAML, and computes how far a change has come on a
 * given frame. `FrameRange::progress` turns a frame into 0 to 1, and `eased` bends that into the
 * share of the change to apply. Frames count from 1 and are checked against the timeline's length
 * as they are read.
 */
#include "engine/art/Timing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

namespace engine {

namespace {

using std::numbers::pi;

constexpr int MAX_LENGTH = 5000;

constexpr std::array<std::pair<std::string_view, Ease>, 8> EASES{{
    {"linear", Ease::LINEAR},
    {"smooth", Ease::SMOOTH},
    {"in", Ease::IN},
    {"out", Ease::OUT},
    {"back", Ease::BACK},
    {"bounce", Ease::BOUNCE},
    {"elastic", Ease::ELASTIC},
    {"wave", Ease::WAVE},
}};

/// A fall and three ever smaller bounces, all under the same gravity.
double bounce(double t) {
    constexpr double SPAN = 2.75;
    // Each arc is a peak and half its width, and neighbours meet at height 1. For t = 0.5 the
    // position is 1.375, past the first arc; the second gives 1 - 0.25 + 0.015625, about 0.77.
    constexpr std::array<std::pair<double, double>, 4> ARCS{{{0, 1}, {1.5, 0.5}, {2.25, 0.25}, {2.625, 0.125}}};
    for (const auto& [peak, halfWidth] : ARCS) {
        const double offset = t * SPAN - peak;
        if (offset <= halfWidth) return 1 - halfWidth * halfWidth + offset * offset;
    }
    return 1;
}

}  // namespace

double FrameRange::progress(int frame) const {
    // Tested first so that a range of one frame gives 1 and never divides by zero.
    if (frame >= last) return 1;
    return frame <= first ? 0 : static_cast<double>(frame - first) / (last - first);
}

double eased(Ease ease, double t, int times) {
    constexpr double OVERSHOOT = 1.7;
    // Ends exactly on the target, free of rounding; a wave ends where it began.
    if (t >= 1) return ease == Ease::WAVE ? 0 : 1;
    const double left = 1 - t;
    switch (ease) {
        case Ease::LINEAR: return t;
        case Ease::SMOOTH: return (1 - std::cos(pi * t)) / 2;
        case Ease::IN: return t * t;
        case Ease::OUT: return 1 - left * left;
        // Goes past 1 on the way: t = 0.5 gives 1.0875.
        case Ease::BACK: return 1 - left * left * (left - OVERSHOOT * t);
        case Ease::BOUNCE: return bounce(t);
        case Ease::ELASTIC: return 1 - left * left * left * std::cos(5 * pi * t);
        // With `times` 2 it peaks at t = 0.25 and 0.75 and is back at 0 halfway.
        case Ease::WAVE: return (1 - std::cos(2 * pi * t * times)) / 2;
    }
    return t;
}

int readFrame(const Node& node, int length) {
    const int frame = node.text() == "end" ? length : node.integer();
    if (frame < 1 || frame > length)
        node.fail(fmt::format("frame {} is outside the timeline of {} frames", frame, length));
    return frame;
}

FrameRange readFrameRange(const Node& node, int length) {
    const std::string& text = node.text();
    // The search skips the first character, so "-5" is read as one number and then fails as
    // outside the timeline.
    const auto dash = text.find('-', 1);
    const int first = readFrame(node.makeScalar(text.substr(0, dash)), length);
    const int last = dash == std::string::npos ? first : readFrame(node.makeScalar(text.substr(dash + 1)), length);
    if (last < first) node.fail(fmt::format("the range {} runs backwards", text));
    return {first, last};
}

int readLength(const Node& node) {
    const int length = node ? node.integer() : 1;
    if (length < 1 || length > MAX_LENGTH) node.fail(fmt::format("a timeline has 1 to {} frames", MAX_LENGTH));
    return length;
}

Ease readEase(const Node& node, Ease fallback) {
    if (!node) return fallback;
    for (const auto& [name, ease] : EASES) {
        if (name == node.text()) return ease;
    }
    node.fail(fmt::format("unknown ease \"{}\"", node.text()));
}

std::vector<Key> readKeys(const Node& keys, int length) {
    std::vector<Key> result;
    for (const auto& [frames, values] : keys.entries()) {
        // An entry without a value is no key, so a `change` can cancel an inherited key by leaving
        // it empty.
        if (!values) continue;
        const bool keepsPace = values["motion"] || values["hop"];
        result.push_back({.frames = readFrameRange(frames, length),
                          .ease = readEase(values["ease"], keepsPace ? Ease::LINEAR : Ease::SMOOTH),
                          .times = values["times"] ? values["times"].integer() : 1,
                          .values = &values});
    }
    // Later keys build on the values that earlier ones leave, so order counts; keys with equal
    // ranges stay in written order.
    std::ranges::stable_sort(result, {}, [](const Key& key) { return std::pair(key.frames.first, key.frames.last); });
    return result;
}

}  // namespace engine
