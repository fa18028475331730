/*
 * Connects to the attribution service, keeps the lifetime revenue from ads and purchases, and
 * reports events, transactions and conversion values. Connecting needs both the server's approval
 * and the player's choice, which may arrive in either order: each handler records its part and
 * calls `initialize`, which goes on once `obstacle` finds nothing. Revenue is added to totals in
 * the database, and each addition checks whether the conversion values have changed.
 */
#include "services/MyTenjin.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/Settings.h"
#include "server/ApiHelper.h"
#include "server/Url.h"
#include "services/Extension.h"
#include "shell/Main.h"
#include "tarnkit/utility/Device.h"

namespace services {

namespace {

constexpr const char* AD_REVENUE_KEY = "System.Tenjin.AdRevenue";
constexpr const char* IAP_REVENUE_KEY = "System.Tenjin.IAPRevenue";
constexpr const char* FINE_VALUE_KEY = "System.Tenjin.ConversionValue";
constexpr const char* COARSE_VALUE_KEY = "System.Tenjin.CoarseValue";
// A fixed rate, which brings purchases into the unit of the ad revenue: 300 yen count as 2
// dollars.
constexpr double YEN_PER_DOLLAR = 150;

}  // namespace

MyTenjin::MyTenjin(bool enableDebugLog)
    : SystemBaseClass("MyTenjin", enableDebugLog), service(main->platform.extensions) {
    logInfo(fmt::format("Version: {}, extension version: {}", VERSION, service.extensionVersion()));
    isSupportedPlatform = service.isSupported();
    checkServer();
}

MyTenjin::~MyTenjin() {
    setAdType();
}

void MyTenjin::checkServer() {
    api_ = std::make_unique<server::ApiHelper>("Tenjin_API", isEnabledDebugLog);
    api_->setUrl(
        server::apiUrl(fmt::format("/tenjin/get_tenjin_stat.php?app_id={}&os={}", shell::Main::appID, platformWord())));
    api_->setFailingStatuses(server::ApiHelper::Failing::ALL_BUT_2XX);
    api_->successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
    api_->sendRequest();
}

void MyTenjin::apiSuccessHandler(const std::string& reply) {
    // Recorded before the reply is looked at, so an empty reply or "0" counts as a finished check
    // that leaves the service disabled.
    isCompletedServerCheck = true;
    logDebug("apiSuccessHandler() @ " + reply);
    if (reply.empty()) return logWarning("apiSuccessHandler() @ 取得データが空のため終了。");
    if (reply == "0") return logInfo("apiSuccessHandler() @ サーバー側で機能が無効化されています。");
    try {
        // Must be set before `initialize()`, since `obstacle` tests it.
        isEnabled = true;
        initialize();
        api_.reset();
    } catch (const std::exception& error) {
        logError("apiSuccessHandler() @ 受信データが不正。リトライします。");
        logError(error.what());
        api_->retryRequest();
    }
}

void MyTenjin::setOptInOut(bool optIn) {
    isOptInOutChecked = true;
    isOptIn = optIn;
    initialize();
}

// Names the first condition that is not met yet, or gives null when the way is free. The text goes
// straight into the log.
const char* MyTenjin::obstacle() const {
    if (!isSupportedPlatform) return "この端末はサポートされていません。";
    if (!isCompletedServerCheck) return "スキップ: サーバーチェックが未完了。";
    if (!isEnabled) return "スキップ: サーバー側で無効化されている。";
    if (!isOptInOutChecked) return "スキップ: CMP 同意チェックが未完了。";
    if (main->platform.settings.attributionKey.empty()) return "スキップ: attribution-key が未設定。";
    return nullptr;
}

void MyTenjin::initialize() {
    logInfo("initialize() @ 初期化開始...");
    if (const char* reason = obstacle()) return logInfo(fmt::format("initialize() @ {}", reason));

    service.setup(main->platform.settings.attributionKey);
    if (isEnabledDebugLog) service.debugLogs();
    // The refusal is passed on before `connect()`, so the connection is made with the player's
    // choice in place.
    if (!isOptIn) service.optOut();
    isInitialized = true;
    logInfo("connect() @ Tenjin 接続。");
    service.connect();
    // Forced, so the values go out after connecting even when they equal the stored ones.
    updatePostbackConversionValue(true);
}

void MyTenjin::addAdRevenue(double value, const std::string& currencyCode) {
    // Other currencies are logged and left out of the total, because the sum has no unit of its
    // own. The purchases below do the same for anything but yen.
    if (currencyCode != "USD") return logDebug("AddAdRevenue() @ 未対応の通貨コード: " + currencyCode);
    addToTotal(AD_REVENUE_KEY, value);
}

void MyTenjin::addIapRevenue(double value, const std::string& currencyCode) {
    if (currencyCode != "JPY") return logDebug("AddIapRevenue() @ 未対応の通貨コード: " + currencyCode);
    addToTotal(IAP_REVENUE_KEY, value / YEN_PER_DOLLAR);
}

double MyTenjin::getAdRevenue() const {
    return totalOf(AD_REVENUE_KEY);
}

double MyTenjin::getIapRevenue() const {
    return totalOf(IAP_REVENUE_KEY);
}

double MyTenjin::totalOf(const char* key) const {
    // A damaged total would swallow everything that is added to it.
    const double total = getFromDB(key, 0).toNumber();
    return std::isfinite(total) ? total : 0;
}

void MyTenjin::addToTotal(const char* key, double dollars) {
    // Adding through `totalOf` makes a damaged total start again from 0. With 1.5 stored, adding
    // 0.25 leaves 1.75.
    setForDB(key, totalOf(key) + dollars, true);
    updatePostbackConversionValue();
}

void MyTenjin::updatePostbackConversionValue(bool force) {
    using MyTenjinConversionMap::Values;
    // The totals are still kept on other systems; just this report is skipped.
    if (!tarnkit::Device::isIos()) return;

    // Both totals are in dollars and can be added: 3 from ads and 450 yen of purchases, stored as
    // 3, make 6.
    const double lifetimeValue = getAdRevenue() + getIapRevenue();
    const Values values = MyTenjinConversionMap::lookUp(lifetimeValue, adType_);
    // The defaults stand for a save without values, so a first result of 0 and "low" counts as
    // unchanged and is sent just when forced.
    const Values stored{getFromDB(FINE_VALUE_KEY, 0).toInt(), getFromDB(COARSE_VALUE_KEY, "low").toText()};
    logInfo(fmt::format("updatePostbackConversionValue() @ lifetime value: {}, fine: {}, coarse: {}, due: {}",
                        lifetimeValue, values.fine, values.coarse, values != stored));
    if (values == stored && !force) return;

    service.updatePostbackConversionValue(values.fine, values.coarse, false);
    // Stored after the call, so the next comparison is made against what was last reported.
    setForDB(FINE_VALUE_KEY, values.fine);
    setForDB(COARSE_VALUE_KEY, values.coarse, true);
}

void MyTenjin::sendEvent(const std::string& eventName) {
    // Events that come before the connection are dropped and not queued.
    if (!isInitialized) return logInfo("sendEvent() @ スキップ: 初期化が未完了。");
    service.eventWithName(eventName);
}

void MyTenjin::sendEventWithValue(const std::string& eventName, int value) {
    if (!isInitialized) return logInfo("sendEventWithValue() @ スキップ: 初期化が未完了。");
    service.eventWithNameAndValue(eventName, value);
}

void MyTenjin::sendTransaction(const std::string& productId, const std::string& currencyCode, int quantity,
                               double unitPrice, const OptionalText& transactionId, const OptionalText& receipt,
                               const OptionalText& signature) {
    if (!isSupportedPlatform) return;
    // Without any proof of purchase the plain form is used. Otherwise Android passes the receipt
    // and signature, other systems the transaction id and receipt, and a missing part becomes an
    // empty string: a receipt alone on Android goes out with an empty signature.
    if (!transactionId && !receipt && !signature) {
        service.transaction(productId, currencyCode, quantity, unitPrice);
    } else if (tarnkit::Device::isAndroid()) {
        service.transactionForAndroid(productId, currencyCode, quantity, unitPrice, receipt.value_or(""),
                                      signature.value_or(""));
    } else {
        service.transactionForIOS(productId, currencyCode, quantity, unitPrice, transactionId.value_or(""),
                                  receipt.value_or(""));
    }
}

void MyTenjin::dispose() {
    // The request goes first, because its handler leads to `initialize()`, which uses the service
    // disposed of next.
    api_.reset();
    service.dispose();
    SystemBaseClass::dispose();
}

}  // namespace services
