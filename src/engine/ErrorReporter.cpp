#include "engine/ErrorReporter.h"

#include <fmt/core.h>

namespace engine {

void ErrorReporter::report(std::string_view message) const {
    // The copy lets a handler replace itself.
    if (const auto handler = handler_) {
        handler(message);
    } else {
        fmt::print(stderr, "error: {}\n", message);
    }
}

}  // namespace engine
