#pragma once

#include "save/BaseSharedObject.h"
#include "tarnkit/core/BaseClass.h"

namespace save {

/// Brings the keys of older versions up to date, in numbered batches that each run once in the life of a save.
class Migration final : public tarnkit::BaseClass {
public:
    explicit Migration(bool enableDebugLog = false, tarnkit::IFLogger* logger = nullptr)
        : BaseClass("Migration", enableDebugLog, logger) {}

    /// Changes `data` in place. The caller flushes.
    Data& migrate(Data& data) const;
};

}  // namespace save
