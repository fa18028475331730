#pragma once

#include "engine/display/Clip.h"

namespace ads {

/// Is shown while the player waits for a rewarded video. It only notes a press of its cancel button.
class DefaultVideoLoading final : public engine::Clip {
public:
    explicit DefaultVideoLoading(const std::string& lang);

    void open();
    void close();
    bool isCancel() const { return _isCancel; }

private:
    bool _isCancel = false;
    engine::Subscription cancelButton_;
};

}  // namespace ads
