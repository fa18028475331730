/*
 * Lets C++ functions stand in for native ones. A subclass registers handlers by name, a `Context`
 * looks them up for the app and notes each call, and `send` carries events back through the queue
 * to the connected contexts.
 */
#include "standin/phone/NativeSide.h"

namespace standin {

using platform::NativeArguments;
using platform::NativeValue;

class NativeSide::Context final : public platform::NativeContext {
public:
    // Each context passes the side's events on to its own listeners. The subscription is a member
    // because the relay uses this context and must end with it.
    explicit Context(NativeSide& side)
        : side_(side),
          relay_(side.status_.connect([this](const auto& code, const auto& level) { status.emit(code, level); })) {}

    NativeValue call(const std::string& function, const NativeArguments& arguments) override {
        // Noted before the lookup, so a function without a handler also appears in `calls`; it
        // returns a default value.
        side_.calls.push_back({function, arguments});
        const auto found = side_.functions_.find(function);
        return found == side_.functions_.end() ? NativeValue() : found->second(arguments);
    }

private:
    NativeSide& side_;
    platform::Subscription relay_;
};

void NativeSide::answer(const std::string& name, NativeValue result) {
    on(name, [result = std::move(result)](const NativeArguments&) { return result; });
}

// For functions whose arguments and result do not matter: the reaction sees no arguments and the
// caller gets a default value.
void NativeSide::react(const std::string& name, std::function<void()> reaction) {
    on(name, [reaction = std::move(reaction)](const NativeArguments&) {
        reaction();
        return NativeValue();
    });
}

void NativeSide::send(std::string code, std::string level) {
    // The event is emitted during a poll and uses `this`, so the side must outlive what it has
    // queued.
    events_.post([this, code = std::move(code), level = std::move(level)] { status_.emit(code, level); });
}

// Gives one entry for each call, oldest first, and an empty list if there was none.
std::vector<NativeArguments> NativeSide::callsOf(const std::string& function) const {
    std::vector<NativeArguments> found;
    for (const Call& call : calls) {
        if (call.function == function) found.push_back(call.arguments);
    }
    return found;
}

// The context refers back to this side and must not be used after it is gone.
std::unique_ptr<platform::NativeContext> NativeSide::connect() {
    return std::make_unique<Context>(*this);
}

}  // namespace standin
