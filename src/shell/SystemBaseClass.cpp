/*
 * Gives services access to Main and, through it, to the saved data in so. The three database
 * methods use main unchecked, so they must be called before dispose clears it.
 */
#include "shell/SystemBaseClass.h"

#include "save/BaseSharedObject.h"
#include "shell/Main.h"

namespace shell {

SystemBaseClass::SystemBaseClass(std::string name, bool enableDebugLog, tarnkit::IFLogger* logger)
    : BaseClass(std::move(name), enableDebugLog, logger), main(Main::getInstance()) {}

void SystemBaseClass::dispose() {
    main = nullptr;
    isDisposed = true;
}

void SystemBaseClass::exit() {
    // This call is virtual, so a subclass's own release runs before BaseClass::exit.
    dispose();
    BaseClass::exit();
}

save::Value SystemBaseClass::getFromDB(const std::string& key, save::Value defaultValue) const {
    const save::Data& saved = main->so->data;
    const auto found = saved.find(key);
    return found == saved.end() || found->second.isNull() ? defaultValue : found->second;
}

void SystemBaseClass::setForDB(const std::string& key, save::Value value, bool flush) {
    // Changes the data in memory; without flush, the caller has to call flushDB later.
    main->so->data[key] = std::move(value);
    if (flush) flushDB();
}

void SystemBaseClass::flushDB() {
    main->so->flush();
}

}  // namespace shell
