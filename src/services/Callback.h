#pragma once

#include <functional>
#include <utility>

namespace services {

/// Tells a caller that its request has ended.
using Callback = std::function<void()>;

/// Empties `slot` and then calls what it held, if anything, which is thus free to make the next request.
template <typename... Args>
void callOnce(std::function<void(Args...)>& slot, Args... args) {
    if (const auto callback = std::exchange(slot, nullptr)) callback(args...);
}

}  // namespace services
