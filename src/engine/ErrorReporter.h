#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

/// Where the runtime's faults go: to a handler, or to the standard error stream while there is none.
class ErrorReporter {
public:
    void setHandler(std::function<void(std::string_view)> handler) { handler_ = std::move(handler); }
    void report(std::string_view message) const;

    /// Runs `action`; an exception ends only that action and is reported.
    template <class Action>
    void guard(const Action& action) const {
        try {
            action();
        } catch (const std::exception& error) {
            report(error.what());
        }
    }

private:
    std::function<void(std::string_view)> handler_;
};

}  // namespace engine
