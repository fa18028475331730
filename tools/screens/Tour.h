#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/App.h"

namespace screens {

/// Takes a picture of the screen as it is now, named for what it shows.
using Shoot = std::function<void(const std::string& name)>;
/// Takes a picture of a part of the screen for a contact sheet of that name.
using Collect = std::function<void(const std::string& sheet, const engine::Rect& part, const std::string& caption)>;

struct Camera {
    Shoot shoot;
    Collect collect;
};

/// One way into the app, from a fresh save to one or more screens, by the player's taps where the player could.
struct Visit {
    std::string name;
    std::string what;
    std::function<void(harness::App& app, const Camera& camera)> run;
};

/// Every screen and pop-up of the app, in the order in which a player meets them.
const std::vector<Visit>& tour();

}  // namespace screens
