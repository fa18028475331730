/*
 * Keeps a table from symbol names to factories and asks it which class an instance of a symbol
 * gets.
 */
#include "engine/art/Binding.h"

#include <map>

#include "engine/art/Symbol.h"
#include "engine/display/Clip.h"

namespace engine {

namespace {

std::map<std::string, ClipFactory, std::less<>>& factories() {
    // Built at the first call, so bindings defined as globals elsewhere can register in whatever
    // order they are constructed.
    static std::map<std::string, ClipFactory, std::less<>> table;
    return table;
}

}  // namespace

void bindSymbol(std::string_view symbolName, ClipFactory factory) {
    factories()[std::string(symbolName)] = factory;
}

std::shared_ptr<Clip> instantiate(std::shared_ptr<const Symbol> symbol) {
    const auto bound = factories().find(symbol->name);
    return bound == factories().end() ? std::make_shared<Clip>(std::move(symbol)) : bound->second(std::move(symbol));
}

}  // namespace engine
