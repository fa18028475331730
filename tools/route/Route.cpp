/*
 * Reads a file line by line into routes: a `route NAME` line opens one, and the lines after it
 * become its commands.
 */
#include "Route.h"

#include <fstream>
#include <sstream>

#include "Failure.h"

namespace route {
namespace {

constexpr std::string_view ROUTE = "route ";

// Without a `#`, `find` gives `npos` and the whole line is kept. `  a   b # c` becomes `a b`.
std::string tidied(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string text;
    for (std::string word; words >> word;) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

}  // namespace

std::vector<Route> readRoutes(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw Failure("{}: cannot be read", file.string());

    std::vector<Route> routes;
    int lineNo = 0;
    for (std::string line; std::getline(input, line);) {
        // Counted before blank lines are skipped, so that messages name the line as an editor
        // shows it.
        ++lineNo;
        const std::string text = tidied(line);
        if (text.empty()) continue;
        if (text.starts_with(ROUTE)) {
            routes.push_back({file, text.substr(ROUTE.size())});
        } else if (routes.empty()) {
            throw Failure("{}:{}: expected \"route NAME\", saw \"{}\"", file.string(), lineNo, text);
        } else {
            routes.back().commands.push_back({lineNo, text});
        }
    }
    if (routes.empty()) throw Failure("{}: holds no route", file.string());
    // A route may still gain commands until the file ends, so emptiness is checked last.
    for (const Route& route : routes) {
        if (route.commands.empty()) throw Failure("{}: the route {} has no commands", file.string(), route.name);
    }
    return routes;
}

}  // namespace route
