#pragma once

#include "platform/NativeExtensions.h"

namespace services::tenjin {

namespace TenjinAppStoreType {
inline constexpr const char* UNSPECIFIED = "unspecified";
inline constexpr const char* GOOGLEPLAY = "googleplay";
inline constexpr const char* AMAZON = "amazon";
inline constexpr const char* OTHER = "other";
}  // namespace TenjinAppStoreType

/// The wrapper of the attribution extension. Before `setup` and after `dispose` every operation is ignored.
/// What a native function throws reaches the caller.
class TenjinExtension {
public:
    explicit TenjinExtension(platform::NativeExtensions& extensions);

    static bool isSupported();
    /// That of the extension, or "ERROR".
    std::string extensionVersion() const;

    /// Ignored when it has been done already.
    void setup(const std::string& apiKey);
    void dispose() { context_.reset(); }

    void setAppStoreType(const std::string& storeType);
    void debugLogs();
    void optIn();
    void optOut();
    bool optInOutUsingCMP();
    void connect();

    void transaction(const std::string& productId, const std::string& currencyCode, int quantity, double unitPrice);
    void transactionForAndroid(const std::string& productId, const std::string& currencyCode, int quantity,
                               double unitPrice, const std::string& receipt, const std::string& signature);
    void transactionForIOS(const std::string& productId, const std::string& currencyCode, int quantity,
                           double unitPrice, const std::string& transactionId, const std::string& receipt);

    void eventWithName(const std::string& name);
    void eventWithNameAndValue(const std::string& name, int value);
    void updatePostbackConversionValue(int value, const std::string& coarseValue = "medium", bool lockWindow = false);

private:
    platform::NativeValue call(const std::string& function, const platform::NativeArguments& arguments = {});

    platform::NativeExtensions& extensions_;
    std::unique_ptr<platform::NativeContext> context_;
};

}  // namespace services::tenjin
