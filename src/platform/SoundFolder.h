#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/SoundFile.h"

namespace platform {

class Files;

/// The sound library: assets/sound/NAME.ogg.
class SoundFolder {
public:
    using Complaint = std::function<void(const std::string& file, const std::string& reason)>;

    /// `complain` hears of each missing or broken file once.
    SoundFolder(const Files& files, Complaint complain) : files_(files), complain_(std::move(complain)) {}

    std::optional<SoundFile> open(const std::string& name);

private:
    const Files& files_;
    Complaint complain_;
    std::set<std::string> unplayable_;
};

}  // namespace platform
