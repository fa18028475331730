#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace route {

/// One line of a route, without its comment and with single blanks between its words.
struct Command {
    int line;
    std::string text;
};

struct Route {
    std::filesystem::path file;
    std::string name;
    std::vector<Command> commands;
};

/// Throws `Failure` when the file cannot be read, holds no route or an empty one, or has a command outside a route.
std::vector<Route> readRoutes(const std::filesystem::path& file);

}  // namespace route
