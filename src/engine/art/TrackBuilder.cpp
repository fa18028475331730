/*
 * Works out the value of each animated property of a placement for every frame. `build` sets the
 * start values, then applies the keys in order: glides write into the tracks, while waves, hops
 * and shakes gather in `offsets_`. The offsets are added once all keys are done, so that no glide
 * starts from a value that a shake has moved. Mirroring and the `enter` and `leave` effects come
 * last and multiply what is there. A track exists only once something asks for it; until then the
 * start value stands for all frames.
 */
#include "engine/art/TrackBuilder.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace engine {

namespace {

using enum Tracks::Property;

constexpr std::array<std::string_view, 10> PROPERTIES{"at",    "x",    "y",     "scale", "turn",
                                                      "alpha", "tint", "pivot", "frame", "flip"};
constexpr std::array<std::string_view, 5> KEY_OPTIONS{"by", "ease", "times", "hop", "shake"};

constexpr int FLOURISH_FRAMES = 6;

using Values = std::vector<std::pair<Tracks::Property, double>>;

/// The numbers that a placement or a key gives, in the terms of the tracks.
Values readValues(const Node& node, int contentLength) {
    Values values;
    const auto addPair = [&](Tracks::Property x, Tracks::Property y, Point point) {
        values.insert(values.end(), {{x, point.x}, {y, point.y}});
    };
    if (node["at"]) addPair(X, Y, node["at"].point());
    if (node["scale"]) addPair(SCALE_X, SCALE_Y, node["scale"].scale());
    if (node["pivot"]) addPair(PIVOT_X, PIVOT_Y, node["pivot"].point());
    // These follow `at`, so in the start values a lone `x` or `y` replaces that half of the pair.
    for (const auto& [name, property] : {std::pair{"x", X}, {"y", Y}, {"turn", ROTATION}, {"alpha", ALPHA}}) {
        if (node[name]) values.emplace_back(property, node[name].number());
    }
    // Counted on the content's own timeline, not on that of the placement's parent.
    if (node["frame"]) values.emplace_back(FRAME, readFrame(node["frame"], contentLength));
    if (node["tint"]) {
        const auto tint = node["tint"].tuple(2, 2);
        const Color color = tint[0].color();
        values.insert(values.end(), {{TINT_RED, color.red},
                                     {TINT_GREEN, color.green},
                                     {TINT_BLUE, color.blue},
                                     {TINT_AMOUNT, tint[1].number()}});
    }
    return values;
}

std::optional<bool> readFlip(const Node& node) {
    if (node["flip"]) return node["flip"].boolean();
    // `flip` wins over `facing`, and any `facing` but "left" means not flipped. With neither, the
    // result is empty and the earlier direction stays.
    if (node["facing"]) return node["facing"].text() == "left";
    return std::nullopt;
}

bool isTintColor(Tracks::Property property) {
    return property == TINT_RED || property == TINT_GREEN || property == TINT_BLUE;
}

}  // namespace

bool TrackBuilder::isProperty(std::string_view name) {
    return std::ranges::find(PROPERTIES, name) != PROPERTIES.end();
}

bool TrackBuilder::isKeyOption(std::string_view name) {
    return std::ranges::find(KEY_OPTIONS, name) != KEY_OPTIONS.end();
}

Tracks TrackBuilder::build(const Node& placement, const std::vector<Key>& keys, int length,
                           const std::vector<FrameRange>& presence, const Content& content) {
    TrackBuilder builder(length, content.length);
    builder.start(placement);
    for (const Key& key : keys) {
        builder.glide(key);
        builder.decorate(key);
        // A drawing is switched at the key's first frame and never glides.
        if (key["draw"]) builder.holdFrom(key.frames.first, DRAWING, content.drawingIndex(key["draw"]));
    }
    for (const auto& [property, offsets] : builder.offsets_) {
        // `track` fills a missing track with the start value, so a property that only waves or
        // shakes does so around that value.
        auto& values = builder.track(property);
        std::ranges::transform(values, offsets, values.begin(), std::plus{});
    }
    builder.mirror(placement, keys);
    for (const FrameRange& frames : presence) {
        builder.flourish(placement["enter"], frames, true);
        builder.flourish(placement["leave"], frames, false);
    }
    return std::move(builder.tracks_);
}

void TrackBuilder::start(const Node& placement) {
    if (placement["pivot"]) {
        const Point pivot = placement["pivot"].point();
        // The position defaults to the pivot and is then replaced by what the placement gives:
        // pivot 30, 40 with `x` 50 starts at 50, 40.
        tracks_.start_[X] = pivot.x;
        tracks_.start_[Y] = pivot.y;
    }
    for (const auto& [property, value] : readValues(placement, contentLength_))
        tracks_.start_[property] = value;
}

void TrackBuilder::glide(const Key& key) {
    const int first = key.frames.first;
    const bool wasUntinted = tracks_.at(TINT_AMOUNT, first) == 0;
    for (const auto& [property, target] : readValues(*key.values, contentLength_)) {
        // A frame of 0 cannot be written, as frames count from 1; turning zeros into 1 lets a
        // glide to frame 11 run from 1 and not from 0.
        if (property == FRAME) std::ranges::replace(track(FRAME), 0.0, 1.0);
        // With no tint showing, the colour jumps to its target and only the amount glides;
        // otherwise the tint would pass through a colour that was never asked for.
        if (isTintColor(property) && wasUntinted) {
            holdFrom(first, property, target);
        } else {
            glide(key, property, target);
        }
    }
    if (!key["by"]) return;
    const Point by = key["by"].point();
    // A zero is skipped because gliding by nothing would still hold the axis from here on and cut
    // off an earlier glide that is under way.
    if (by.x != 0) glide(key, X, tracks_.at(X, first) + by.x);
    if (by.y != 0) glide(key, Y, tracks_.at(Y, first) + by.y);
}

void TrackBuilder::glide(const Key& key, Property property, double target) {
    // Must be read before `holdFrom` overwrites this frame.
    const double from = tracks_.at(property, key.frames.first);
    const auto change = [&](int frame) {
        return (target - from) * eased(key.ease, key.frames.progress(frame), key.times);
    };
    // A wave returns to where it began, so it is an offset and leaves the track itself alone.
    if (key.ease == Ease::WAVE) return addOver(key.frames, property, change);
    // Holds the target to the end of the timeline, then fills in the way there. Alpha from 1 to 0
    // over frames 10-14, linear, gives 1, 0.75, 0.5 and 0.25, and 0 from frame 14.
    holdFrom(key.frames.first, property, target);
    for (int frame = key.frames.first; frame < key.frames.last; ++frame)
        track(property)[frame - 1] = from + change(frame);
}

void TrackBuilder::decorate(const Key& key) {
    if (key["hop"]) {
        addOver(key.frames, Y, [&, height = key["hop"].number()](int frame) {
            // The remainder starts each hop afresh. Height 20 with `times` 2 over frames 1-9 gives
            // -20 at frames 3 and 7, and 0 at frame 5.
            const double t = std::fmod(key.frames.progress(frame) * key.times, 1);
            return -4 * height * t * (1 - t);
        });
    }
    if (key["shake"]) {
        // Two paces that never fall in step look random and still play the same every time.
        const double reach = key["shake"].number();
        // Depends on the frame number and not on the key's progress. Rounding keeps the offsets
        // whole, so a reach below 0.5 does not show.
        addOver(key.frames, X, [=](int frame) { return std::round(reach * std::sin(frame * 2.5)); });
        addOver(key.frames, Y, [=](int frame) { return std::round(reach * 0.6 * std::cos(frame * 1.9)); });
    }
}

void TrackBuilder::mirror(const Node& placement, const std::vector<Key>& keys) {
    std::vector<bool> flipped(length_, readFlip(placement).value_or(false));
    for (const Key& key : keys) {
        const auto flip = readFlip(*key.values);
        if (!flip) continue;
        // A direction lasts until a later key gives another one.
        std::fill(flipped.begin() + key.frames.first - 1, flipped.end(), *flip);
        // Called to make sure that the track exists, as a start value alone cannot change
        // direction midway. It must happen before the start value is negated below, or the new
        // track would be filled with negated scales and flipped twice.
        track(SCALE_X);
    }
    if (flipped.front()) tracks_.start_[SCALE_X] *= -1;
    auto& scales = tracks_.keyed_[SCALE_X];
    for (std::size_t i = 0; i < scales.size(); ++i) {
        if (flipped[i]) scales[i] *= -1;
    }
}

void TrackBuilder::flourish(const Node& style, const FrameRange& frames, bool entering) {
    if (!style) return;
    const bool pops = style.text() == "pop";
    if (!pops && style.text() != "fade") style.fail(fmt::format("expected pop or fade, not \"{}\"", style.text()));
    // A stay of one frame gets no effect, and one of three frames gets two steps. Entering on
    // frame 10 gives progress 1/6 there and full progress on frame 15; leaving mirrors this from
    // the last frame backwards.
    for (int step = 0; step < std::min(FLOURISH_FRAMES, frames.last - frames.first); ++step) {
        const int index = (entering ? frames.first + step : frames.last - step) - 1;
        const double progress = (step + 1.0) / FLOURISH_FRAMES;
        if (pops) {
            // Multiplying keeps keyed scales and mirroring, and lets `enter` and `leave` overlap
            // in a short stay.
            track(SCALE_X)[index] *= eased(Ease::BACK, progress);
            track(SCALE_Y)[index] *= eased(Ease::BACK, progress);
        } else {
            track(ALPHA)[index] *= progress;
        }
    }
}

std::vector<double>& TrackBuilder::track(Property property) {
    auto& values = tracks_.keyed_[property];
    // Filled from the start value on first use, so the start values must be final by then.
    if (values.empty()) values.assign(length_, tracks_.start_[property]);
    tracks_.hasKeys_ = true;
    return values;
}

void TrackBuilder::holdFrom(int frame, Property property, double value) {
    auto& values = track(property);
    std::fill(values.begin() + frame - 1, values.end(), value);
}

void TrackBuilder::addOver(const FrameRange& frames, Property property, const std::function<double(int)>& offset) {
    auto& offsets = offsets_[property];
    offsets.resize(length_);
    // Leaves out the last frame, so the property is back on its track when the key ends; a key of
    // one frame adds nothing.
    for (int frame = frames.first; frame < frames.last; ++frame)
        offsets[frame - 1] += offset(frame);
}

}  // namespace engine
