#include "stage/Registration.h"

#include <map>
#include <utility>

#include "engine/Runtime.h"
#include "engine/art/Library.h"

namespace stage {
namespace {

std::map<std::string, Registration::Factory>& factories() {
    static std::map<std::string, Registration::Factory> byTag;
    return byTag;
}

}  // namespace

Registration::Registration(std::string tag, Factory factory)
    : tag_(std::move(tag)), replaced_(std::exchange(factories()[tag_], std::move(factory))) {}

Registration::~Registration() {
    factories()[tag_] = std::move(replaced_);
}

std::shared_ptr<const engine::Symbol> Registration::artOf(const std::string& tag) {
    return engine::Runtime::current().library().symbol("STAGE_" + tag);
}

void Registration::readAhead(const std::string& tag) {
    if (!tag.empty()) engine::Runtime::current().library().readAhead("STAGE_" + tag);
}

bool Registration::exists(const std::string& tag) {
    return factories().contains(tag) && factories().at(tag);
}

std::shared_ptr<STAGE_BASE> Registration::create(const std::string& tag) {
    return exists(tag) ? factories().at(tag)() : nullptr;
}

}  // namespace stage
