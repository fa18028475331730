#pragma once

#include <optional>

#include "Shot.h"
#include "engine/Runtime.h"
#include "engine/art/Library.h"

namespace engine {
class Clip;
}

namespace artview {

/// What to shoot of a symbol, and how.
struct Direction {
    /// Frames and ranges such as "40-60"; of a range every `every`-th frame is taken.
    std::vector<std::string> frames;
    int every = 0;
    int count = 0;
    std::string over;
    std::vector<std::string> hide;
    std::vector<std::string> show;
    std::optional<engine::Rect> view;
    bool areas = false;
    bool grid = false;
};

/// Plays the art without a window and takes pictures of it.
class Studio {
public:
    explicit Studio(engine::Library& library) : library_(library), runtime_(library) {}

    /// A name may end in "*".
    Shots shootSymbols(const std::vector<std::string>& names, const Direction& direction);
    /// `kind` is "faces", "poses", "costumes" or "motions".
    Shots shootRig(const std::string& rig, const std::string& kind, const std::string& facing,
                   const Direction& direction);
    /// The drawings of the folder or file whose path ends in `path`.
    Shots shootDrawings(const std::string& path);

private:
    std::vector<std::string> expand(const std::string& pattern) const;
    Shots shoot(std::shared_ptr<const engine::Symbol> symbol, const std::vector<int>& frames,
                const Direction& direction);

    engine::Library& library_;
    engine::Runtime runtime_;
};

}  // namespace artview
