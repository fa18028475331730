#pragma once

#include <string>
#include <vector>

namespace engine {

class Library;

struct ArtReport {
    int definitions = 0;
    int drawings = 0;
    std::vector<std::string> problems;
};

/// Reads every definition and drawing of the folders whose paths end in one of `folders` (all, if none is given) and
/// lists what is wrong: unreadable files, dangling or doubled names, frames outside a timeline, characters that the
/// font lacks.
ArtReport checkArt(Library& library, const std::vector<std::string>& folders = {});

}  // namespace engine
