#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Signal.h"

namespace platform {

/// An argument or the result of a native function; `std::monostate` is none.
using NativeValue = std::variant<std::monostate, bool, int, double, std::string>;
using NativeArguments = std::vector<NativeValue>;

/// What `value` holds, or `fallback` when the native side answered with something of another type.
template <typename T>
T valueOr(const NativeValue& value, T fallback) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : fallback;
}

/// An open channel to one native extension. Destroying it closes it.
class NativeContext {
public:
    virtual ~NativeContext() = default;

    /// Runs a native function and waits for its result. Throws `std::runtime_error` when the function fails.
    virtual NativeValue call(const std::string& function, const NativeArguments& arguments) = 0;

    /// A code and a level text from the native side. It arrives between ticks, never inside `call`.
    Signal<const std::string&, const std::string&> status;
};

/// The native libraries that are packaged with the app, by extension id. A desktop has none.
class NativeExtensions {
public:
    virtual ~NativeExtensions() = default;

    /// Null when there is no such extension.
    virtual std::unique_ptr<NativeContext> open(const std::string& extensionId) = 0;
    /// The version number in the extension's descriptor; nothing when that cannot be read.
    virtual std::optional<std::string> version(const std::string& extensionId) const = 0;
};

}  // namespace platform
