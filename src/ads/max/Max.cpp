/*
 * Opens one channel, native on a phone and the stub elsewhere, and sends the operations through it
 * by name. Status messages come back the same way, are parsed and go out through events.
 */
#include "ads/max/Max.h"

#include <fmt/core.h>

#include "ads/max/MaxStub.h"
#include "tarnkit/core/Log.h"
#include "tarnkit/utility/Device.h"

namespace ads {

Max::Max(platform::NativeExtensions& extensions) : extensions_(extensions) {
    if (!isSupported()) tarnkit::Log::logInfo(CLASS_NAME, "Unsupported platform. All calls will be ignored.");
}

bool Max::isSupported() {
    return tarnkit::Device::osName() != tarnkit::Device::OTHER;
}

void Max::setup(engine::Runtime& runtime, double stubRVDelaySec, double stubAdScale) {
    // A second setup changes nothing until dispose has emptied the context.
    if (context_) return;
    isUseStub_ = !tarnkit::Device::isIos() && !tarnkit::Device::isAndroid();
    context_ =
        isUseStub_ ? std::make_unique<MaxStub>(runtime, stubRVDelaySec, stubAdScale) : extensions_.open(EXTENSION_ID);
    if (!context_) throw std::runtime_error(fmt::format("the extension {} is missing", EXTENSION_ID));
    status_ = context_->status.connect([this](const std::string& code, const std::string& level) {
        // A message without a code has no event type and is dropped.
        if (!code.empty()) events.emit(MaxEvent::parse(code, level));
    });
}

void Max::dispose() {
    status_.cancel();
    context_.reset();
}

bool Max::call(const char* function, const platform::NativeArguments& arguments) {
    // Without a context the native call is not made and the answer is false.
    return context_ &&
           platform::valueOr(context_->call(fmt::format("{}.{}", EXTENSION_ID, function), arguments), false);
}

}  // namespace ads
