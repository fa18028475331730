/*
 * Starts the analytics SDK and passes ad revenue on to it as `ad_impression` events. `initialize`
 * opens the gate `isInitialized`, and `logAdImpression` lets nothing through before that.
 */
#include "services/MyFirebase.h"

#include <fmt/core.h>

#include "platform/phone/AnalyticsSdk.h"
#include "shell/Main.h"

namespace services {

MyFirebase::MyFirebase(bool enableDebugLog) : SystemBaseClass("MyFirebase", enableDebugLog) {
    logInfo("Extension version: " + main->platform.analyticsSdk.version());
    isSupportedPlatform = main->platform.analyticsSdk.isSupported();
}

void MyFirebase::initialize() {
    platform::AnalyticsSdk& sdk = main->platform.analyticsSdk;
    logInfo("initialize() @ 初期化開始...");
    // This test stands before `start()`, so a repeated call does not start the SDK a second time.
    if (isInitialized) return logDebug("initialize() @ スキップ: 既に初期化済み。");
    if (!isSupportedPlatform) return logInfo("initialize() @ この端末はサポートされていません。");
    if (!sdk.start()) return logError("initialize @ 初期化エラー");
    logDebug("initialize() @ " + sdk.options());
    // Set after `start()` has succeeded; the early returns above leave it false, and impressions
    // are still skipped then.
    isInitialized = true;
}

void MyFirebase::logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                                 const std::string& adNetworkName, double revenue, const std::string& adPlatform,
                                 const std::string& currency) {
    if (!isInitialized) return logDebug("logAdImpression() @ 初期化未完了のためスキップ");
    logDebug(fmt::format("logAdImpression() @ {}, {}, {}, {}", adUnitId, adFormat, adNetworkName, revenue));
    // The names differ from the arguments: the unit id goes out as `ad_unit_name` and the network
    // as `ad_source`. `revenue` is sent as a number and is not converted, so it must already be in
    // `currency`.
    const platform::AnalyticsSdk::Parameters parameters{
        {"ad_platform", adPlatform}, {"ad_source", adNetworkName}, {"ad_format", adFormat},
        {"ad_unit_name", adUnitId},  {"value", revenue},           {"currency", currency},
    };
    main->platform.analyticsSdk.logEvent("ad_impression", parameters);
}

}  // namespace services
