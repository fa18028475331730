#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sheet/ContactSheet.h"

namespace route {

/// The pictures taken along a route, spread over as many contact sheets as they need.
class Shots {
public:
    /// A screen that is the same as the last one is left out.
    void add(engine::DrawList screen, std::string caption);
    /// Writes STEM-1.png, STEM-2.png and so on, and removes such sheets that are left from a longer run.
    void write(const std::filesystem::path& stem) const;

private:
    std::vector<sheet::ContactSheet> sheets_;
    engine::DrawList lastScreen_;
};

}  // namespace route
