#pragma once

#include "engine/display/Clip.h"
#include "tarnkit/core/BaseClass.h"

namespace tarnkit {

/// A `BaseClass` that is also a clip, and bears its log name in the display tree.
class BaseDisplayClass : public engine::Clip, public BaseClass {
public:
    explicit BaseDisplayClass(const std::string& logName, bool enableDebugLog = false, IFLogger* logger = nullptr)
        : BaseClass(logName, enableDebugLog, logger) {
        setName(logName);
    }

    using Clip::name;
};

}  // namespace tarnkit
