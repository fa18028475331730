#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/NativeExtensions.h"
#include "standin/phone/EventQueue.h"

namespace standin {

/// The far end of a native extension. It records every call, answers those it has a function for, and sends status
/// events at the next poll. Any other call succeeds without a result.
class NativeSide {
public:
    using Function = std::function<platform::NativeValue(const platform::NativeArguments&)>;

    struct Call {
        std::string function;
        platform::NativeArguments arguments;

        bool operator==(const Call&) const = default;
    };

    explicit NativeSide(EventQueue& events) : events_(events) {}
    NativeSide(const NativeSide&) = delete;
    NativeSide& operator=(const NativeSide&) = delete;

    /// Adds or replaces a function.
    void on(const std::string& name, Function function) { functions_[name] = std::move(function); }
    /// The same, for a function that always gives one result.
    void answer(const std::string& name, platform::NativeValue result);
    /// The same, for a function without arguments and without a result.
    void react(const std::string& name, std::function<void()> reaction);
    void send(std::string code, std::string level = "");

    /// The arguments of each call of one function, oldest first.
    std::vector<platform::NativeArguments> callsOf(const std::string& function) const;

    /// A new channel to this side, which must outlive it.
    std::unique_ptr<platform::NativeContext> connect();

    std::vector<Call> calls;  ///< Oldest first.

private:
    class Context;

    EventQueue& events_;
    std::map<std::string, Function> functions_;
    platform::Signal<const std::string&, const std::string&> status_;
};

}  // namespace standin
