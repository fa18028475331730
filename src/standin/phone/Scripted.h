#pragma once

#include <string>

#include "standin/phone/EventQueue.h"

namespace standin {

inline constexpr const char* STAND_IN_VERSION = "0.0.0-standin";

/// The base of the stand-in for a `platform::PhoneService`.
template <class Service>
class Scripted : public Service {
public:
    Scripted(EventQueue& events, bool isPresent) : supported(isPresent), events_(events) {}

    bool isSupported() const override { return supported; }
    std::string version() const override { return STAND_IN_VERSION; }

    bool supported;

protected:
    /// Emits `signal` at the next poll.
    template <class Signal, class... Values>
    void post(const Signal& signal, Values... values) {
        events_.post([&signal, values...] { signal.emit(values...); });
    }

    EventQueue& events_;
};

}  // namespace standin
