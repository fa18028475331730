#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace route {

/// Ends a route. The message tells what was expected and what was seen.
class Failure : public std::runtime_error {
public:
    template <class... Arguments>
    explicit Failure(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

}  // namespace route
