#pragma once

#include <vector>

#include "engine/art/Node.h"

namespace engine {

/// Frames from `first` to `last`, both included.
struct FrameRange {
    int first = 1;
    int last = 1;

    bool contains(int frame) const { return frame >= first && frame <= last; }
    /// How far `frame` is through the range, from 0 to 1. A range of one frame is over as soon as it begins.
    double progress(int frame) const;
};

enum class Ease { LINEAR, SMOOTH, IN, OUT, BACK, BOUNCE, ELASTIC, WAVE };

/// How much of a change has happened at `progress`. A wave goes there and back `times` times.
double eased(Ease ease, double progress, int times = 1);

/// One entry of a `keys` map.
struct Key {
    FrameRange frames;
    Ease ease = Ease::SMOOTH;
    int times = 1;
    const Node* values = nullptr;

    bool isRange() const { return frames.last > frames.first; }
    const Node& operator[](std::string_view name) const { return (*values)[name]; }
};

/// Reads "12" or "end", which must lie within a timeline of `length` frames.
int readFrame(const Node& node, int length);
/// Reads a frame, or two joined by "-".
FrameRange readFrameRange(const Node& node, int length);
/// Reads a timeline's length.
int readLength(const Node& node);
Ease readEase(const Node& node, Ease fallback);
/// The entries of `keys` in the order in which they begin. They point into `keys`.
std::vector<Key> readKeys(const Node& keys, int length);

}  // namespace engine
