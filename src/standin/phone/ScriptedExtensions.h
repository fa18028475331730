/*
 * Maps extension ids to native sides and opens channels to those installed.
 */
#pragma once

#include <map>

#include "standin/phone/NativeSide.h"
#include "standin/phone/Scripted.h"

namespace standin {

class ScriptedExtensions final : public platform::NativeExtensions {
public:
    // Each call asks the same side for a new channel; an id that is not installed gives null.
    std::unique_ptr<platform::NativeContext> open(const std::string& extensionId) override {
        return installed.contains(extensionId) ? installed.at(extensionId)->connect() : nullptr;
    }
    std::optional<std::string> version(const std::string& extensionId) const override {
        return installed.contains(extensionId) ? std::optional<std::string>(STAND_IN_VERSION) : std::nullopt;
    }

    /// By extension id.
    std::map<std::string, NativeSide*> installed;
};

}  // namespace standin
