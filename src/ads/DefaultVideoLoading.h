#pragma once

#include "engine/display/Clip.h"
#include "tarnkit/core/IFDisposable.h"

namespace ads {

/// Is shown while the player waits for a rewarded video. It only notes a press of its cancel button.
class DefaultVideoLoading final : public engine::Clip, public tarnkit::IFDisposable {
public:
    explicit DefaultVideoLoading(std::string lang = "ja");

    void open();
    void close();
    bool isCancel() const { return _isCancel; }
    const std::string& lang() const { return _lang; }
    void setBgColor(engine::Color color, double alpha = 0.3);
    void dispose() override;

private:
    const std::string _lang;
    bool _isCancel = false;
    engine::Subscription cancelButton_;
};

}  // namespace ads
