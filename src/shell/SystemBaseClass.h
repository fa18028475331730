#pragma once

#include "save/Value.h"
#include "tarnkit/core/BaseClass.h"
#include "tarnkit/core/IFDisposable.h"

namespace shell {

class Main;

/// The base of the app's services.
class SystemBaseClass : public tarnkit::BaseClass, public tarnkit::IFDisposable {
public:
    explicit SystemBaseClass(std::string name, bool enableDebugLog = false, tarnkit::IFLogger* logger = nullptr);

    /// A subclass that releases more calls this last.
    void dispose() override;
    /// Disposes the object first.
    void exit() override;

protected:
    /// The saved value, or `defaultValue` when it is missing or null. None of these three works after `dispose`.
    save::Value getFromDB(const std::string& key, save::Value defaultValue) const;
    void setForDB(const std::string& key, save::Value value, bool flush = false);
    void flushDB();

    /// Null once disposed.
    Main* main;
    bool isDisposed = false;
    /// False in a service whose native counterpart this platform lacks.
    bool isSupportedPlatform = true;
};

}  // namespace shell
