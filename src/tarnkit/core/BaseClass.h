#pragma once

#include <string>
#include <string_view>

namespace tarnkit {

class IFLogger;

/// A long-lived object that logs under a name and follows the app's suspension.
class BaseClass {
public:
    explicit BaseClass(std::string name, bool enableDebugLog = false, IFLogger* logger = nullptr);
    virtual ~BaseClass() = default;
    BaseClass(const BaseClass&) = delete;
    BaseClass& operator=(const BaseClass&) = delete;

    virtual void exit();
    virtual void onActivate();
    virtual void onDeactivate();

    virtual void setLogger(IFLogger* newLogger) { logger = newLogger; }
    virtual void setDebugLogEnabled() { isEnabledDebugLog = true; }
    virtual void setDebugLogDisabled() { isEnabledDebugLog = false; }

protected:
    /// Like `logInfo`, but only while debug lines are enabled.
    virtual void logDebug(std::string_view text) const;
    virtual void logInfo(std::string_view text) const;
    virtual void logWarning(std::string_view text) const;
    virtual void logError(std::string_view text) const;

    std::string name;
    /// False between `onDeactivate` and `onActivate`.
    bool isActive = true;
    bool isEnabledDebugLog;
    IFLogger* logger;
};

}  // namespace tarnkit
