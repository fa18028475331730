#pragma once

#include <span>
#include <vector>

namespace engine {

class Clip;

/// Every living clip of a runtime that has more than one frame, on the display or not.
class Playheads {
public:
    Playheads() = default;
    Playheads(const Playheads&) = delete;
    Playheads& operator=(const Playheads&) = delete;
    ~Playheads();

    void add(Clip& clip);
    void remove(Clip& clip);

    /// Moves every playing clip on by one frame, then runs the actions of the frames entered, parents first.
    void advance();
    /// The same for just these clips.
    static void advance(std::span<Clip* const> clips);

private:
    void closeGaps();

    /// In the order of construction; a removed clip leaves a null until the next tick.
    std::vector<Clip*> clips_;
    bool hasGaps_ = false;
};

}  // namespace engine
