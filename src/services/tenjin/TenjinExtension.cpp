/*
 * Forwards attribution calls to a native extension by function name. setup() opens the context
 * that the operations share, and they reach it through call(), which does nothing without one.
 * Arguments are positional, so their order here must match the native side.
 */
#include "services/tenjin/TenjinExtension.h"

#include "services/Extension.h"
#include "tarnkit/core/Log.h"

namespace services::tenjin {

namespace {

constexpr const char* EXTENSION_ID = "jp.kestrune.Tenjin";
constexpr const char* CLASS_NAME = "TenjinExtension";

}  // namespace

// An unsupported platform is only logged here; what drops the calls later is the lack of a
// context.
TenjinExtension::TenjinExtension(platform::NativeExtensions& extensions) : extensions_(extensions) {
    if (!isSupported()) tarnkit::Log::logInfo(CLASS_NAME, "Unsupported platform. All calls will be ignored.");
}

bool TenjinExtension::isSupported() {
    return isPhone();
}

std::string TenjinExtension::extensionVersion() const {
    return services::extensionVersion(extensions_, EXTENSION_ID, CLASS_NAME);
}

// Without a context the result is an empty value, so a caller that needs an answer must supply its
// own default.
platform::NativeValue TenjinExtension::call(const std::string& function, const platform::NativeArguments& arguments) {
    return context_ ? context_->call(function, arguments) : platform::NativeValue();
}

// While a context is open, a second key is ignored. After dispose(), or if no context could be
// opened, the next call tries again.
void TenjinExtension::setup(const std::string& apiKey) {
    if (context_) return;
    context_ = extensions_.open(EXTENSION_ID);
    call("VRQTenjinSetup", {apiKey});
}

void TenjinExtension::setAppStoreType(const std::string& storeType) {
    call("VRQTenjinSetAppStoreType", {storeType});
}

void TenjinExtension::debugLogs() {
    call("VRQTenjinDebugLogs");
}

void TenjinExtension::optIn() {
    call("VRQTenjinOptIn");
}

void TenjinExtension::optOut() {
    call("VRQTenjinOptOut");
}

// False is also the answer when there is no context, so it does not prove that the native side was
// asked.
bool TenjinExtension::optInOutUsingCMP() {
    return platform::valueOr(call("VRQTenjinOptInOutUsingCMP"), false);
}

void TenjinExtension::connect() {
    call("VRQTenjinConnect");
}

void TenjinExtension::transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                                  double unitPrice) {
    call("VRQTenjinTransaction", {productId, currencyCode, quantity, unitPrice});
}

// Shares its native function with transactionForIOS(). Both pass six arguments, but the last two
// are receipt and signature here, transaction id and receipt there. All are strings, so the
// compiler would not notice a swap.
void TenjinExtension::transactionForAndroid(const std::string& productId, const std::string& currencyCode, int quantity,
                                            double unitPrice, const std::string& receipt,
                                            const std::string& signature) {
    call("VRQTenjinTransaction2", {productId, currencyCode, quantity, unitPrice, receipt, signature});
}

void TenjinExtension::transactionForIOS(const std::string& productId, const std::string& currencyCode, int quantity,
                                        double unitPrice, const std::string& transactionId,
                                        const std::string& receipt) {
    call("VRQTenjinTransaction2", {productId, currencyCode, quantity, unitPrice, transactionId, receipt});
}

void TenjinExtension::eventWithName(const std::string& name) {
    // In spite of its name, this is the native function that takes no value.
    call("VRQTenjinEventWithValue", {name});
}

// The number travels as text, 5 as "5", unlike the conversion value below, which stays an integer.
void TenjinExtension::eventWithNameAndValue(const std::string& name, int value) {
    call("VRQTenjinEventWithNameAndValue", {name, std::to_string(value)});
}

// No range is checked here. The values from MyTenjinConversionMap::lookUp() lie between 0 and 63.
void TenjinExtension::updatePostbackConversionValue(int value, const std::string& coarseValue, bool lockWindow) {
    call("VRQTenjinUpdatePostbackConversionValue", {value, coarseValue, lockWindow});
}

}  // namespace services::tenjin
