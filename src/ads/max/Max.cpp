#include "ads/max/Max.h"

#include <fmt/core.h>

#include "ads/max/MaxStub.h"
#include "tarnkit/utility/Device.h"

namespace ads {

void Max::setup(engine::Runtime& runtime) {
    if (context_) return;
    isUseStub_ = !tarnkit::Device::isIos() && !tarnkit::Device::isAndroid();
    context_ = isUseStub_ ? std::make_unique<MaxStub>(runtime) : extensions_.open(EXTENSION_ID);
    if (!context_) throw std::runtime_error(fmt::format("the extension {} is missing", EXTENSION_ID));
    status_ = context_->status.connect([this](const std::string& code, const std::string& level) {
        if (!code.empty()) events.emit(MaxEvent::parse(code, level));
    });
}

bool Max::call(const char* function, const platform::NativeArguments& arguments) {
    return context_ &&
           platform::valueOr(context_->call(fmt::format("{}.{}", EXTENSION_ID, function), arguments), false);
}

}  // namespace ads
