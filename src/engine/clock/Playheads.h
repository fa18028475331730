#pragma once

#include <vector>

namespace engine {

class Clip;

/// Every living clip of a runtime, on the display or not.
class Playheads {
public:
    void add(Clip& clip);
    void remove(Clip& clip);

    /// Moves every playing clip on by one frame, then runs the actions of the frames entered, parents first.
    void advance();

private:
    std::vector<Clip*> clips_;
};

}  // namespace engine
