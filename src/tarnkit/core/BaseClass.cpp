/*
 * Sends log lines to the `Log` functions and then, if one is set, to the object's own logger, and
 * tracks whether the object is active.
 */
#include "tarnkit/core/BaseClass.h"

#include "tarnkit/core/IFLogger.h"
#include "tarnkit/core/Log.h"

namespace tarnkit {

// The logger is borrowed, so it must outlive this object or be replaced through `setLogger` before
// it goes.
BaseClass::BaseClass(std::string name, bool enableDebugLog, IFLogger* logger)
    : name(std::move(name)), isEnabledDebugLog(enableDebugLog), logger(logger) {}

void BaseClass::exit() {
    logDebug("exit()");
}

void BaseClass::onActivate() {
    logDebug("onActivate()");
    isActive = true;
}

void BaseClass::onDeactivate() {
    logDebug("onDeactivate()");
    isActive = false;
}

void BaseClass::logDebug(std::string_view text) const {
    // Goes out at info level; the logger's `debug` is not called.
    if (isEnabledDebugLog) logInfo(text);
}

void BaseClass::logInfo(std::string_view text) const {
    Log::logInfo(name, text);
    if (logger) logger->info(text, name);
}

void BaseClass::logWarning(std::string_view text) const {
    Log::logWarning(name, text);
    if (logger) logger->warning(text, name);
}

void BaseClass::logError(std::string_view text) const {
    Log::logError(name, text);
    if (logger) logger->error(text, name);
}

}  // namespace tarnkit
