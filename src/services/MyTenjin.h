#pragma once

#include <memory>
#include <optional>

#include "services/MyTenjinConversionMap.h"
#include "services/tenjin/TenjinExtension.h"
#include "shell/SystemBaseClass.h"

namespace server {
class ApiHelper;
}

namespace services {

/// Install attribution. Its SDK starts once the server has switched it on and the consent decision is known.
/// It also adds up the app's revenue, which on iOS becomes the conversion values.
class MyTenjin final : public shell::SystemBaseClass {
public:
    using OptionalText = std::optional<std::string>;

    static constexpr const char* VERSION = "1.5.0.1";
    static constexpr const char* AD_ONLY = MyTenjinConversionMap::AD_ONLY;
    static constexpr const char* AD_IAP = MyTenjinConversionMap::AD_IAP;

    /// Asks the server whether attribution is on.
    explicit MyTenjin(bool enableDebugLog = false);
    ~MyTenjin() override;

    /// Chooses the conversion tables. It may be called before the app starts, and holds until the app ends.
    static void setAdType(std::string adType = AD_ONLY) { adType_ = std::move(adType); }

    void setOptInOut(bool optIn);
    /// Starts the SDK if everything is ready for it. Each later call connects again.
    void initialize();

    /// Ignores any currency but "USD".
    void addAdRevenue(double value, const std::string& currencyCode);
    /// Ignores any currency but "JPY".
    void addIapRevenue(double value, const std::string& currencyCode);
    /// The totals, in US dollars.
    double getAdRevenue() const;
    double getIapRevenue() const;
    /// Unless forced, hands the values to the SDK only when they have changed.
    void updatePostbackConversionValue(bool force = false);

    void sendEvent(const std::string& eventName);
    void sendEventWithValue(const std::string& eventName, int value);
    void sendTestEvent() { sendEvent("__test_event"); }
    void sendTransaction(const std::string& productId, const std::string& currencyCode, int quantity, double unitPrice,
                         const OptionalText& transactionId = {}, const OptionalText& receipt = {},
                         const OptionalText& signature = {});

    void dispose() override;

private:
    void checkServer();
    void apiSuccessHandler(const std::string& reply);
    /// Why the SDK cannot start yet; null when it can.
    const char* obstacle() const;
    double totalOf(const char* key) const;
    void addToTotal(const char* key, double dollars);

    static inline std::string adType_ = AD_ONLY;

    tenjin::TenjinExtension service;
    std::unique_ptr<server::ApiHelper> api_;
    bool isCompletedServerCheck = false;
    bool isEnabled = false;
    bool isOptInOutChecked = false;
    bool isOptIn = false;
    bool isInitialized = false;
};

}  // namespace services
