/*
 * Keeps a table from tag to script factory and outline, filled and restored by Registration
 * objects, whose lookups answer false or null for a tag without a factory.
 */
#include "stage/Registration.h"

#include <map>
#include <utility>

#include "engine/Runtime.h"
#include "engine/art/Library.h"

namespace stage {

std::map<std::string, Registration::Entry>& Registration::entries() {
    // Built on first use, so a registration at namespace scope in another source file finds it
    // ready.
    static std::map<std::string, Entry> byTag;
    return byTag;
}

// tag_ is declared before replaced_, so it is set when it serves as the key. Objects that share a
// tag must end in reverse order, as each puts back what it replaced.
Registration::Registration(std::string tag, Factory factory, Outline outline)
    : tag_(std::move(tag)), replaced_(std::exchange(entries()[tag_], Entry{std::move(factory), std::move(outline)})) {}

Registration::~Registration() {
    entries()[tag_] = std::move(replaced_);
}

std::shared_ptr<const engine::Symbol> Registration::artOf(const std::string& tag) {
    return engine::Runtime::current().library().symbol("STAGE_" + tag);
}

void Registration::readAhead(const std::string& tag) {
    if (!tag.empty()) engine::Runtime::current().library().readAhead("STAGE_" + tag);
}

bool Registration::exists(const std::string& tag) {
    // A registration that ends can leave an entry with an empty factory, so the key alone is not
    // enough.
    return entries().contains(tag) && entries().at(tag).factory;
}

std::shared_ptr<STAGE_BASE> Registration::create(const std::string& tag) {
    return exists(tag) ? entries().at(tag).factory() : nullptr;
}

const Outline* Registration::outlineOf(const std::string& tag) {
    return exists(tag) ? &entries().at(tag).outline : nullptr;
}

}  // namespace stage
