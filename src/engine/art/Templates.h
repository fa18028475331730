#pragma once

#include <map>

#include "engine/art/Node.h"

namespace engine {

class Catalog;
class Definition;
class Folder;

/// Works out the reuse in a definition (constants, parameters, `<<`, `like`, `change` and `drop`) so that the readers
/// see plain YAML.
class Templates {
public:
    explicit Templates(const Catalog& catalog) : catalog_(catalog) {}

    /// The symbol `definition` with the parameters in `arguments`.
    Node expandSymbol(const Node& definition, const Node& arguments = {}) const {
        return expand(definition, arguments, 0);
    }
    /// The symbol that a placement's `use`, `with`, `change` and `drop` describe.
    Node expandUse(const Node& placement) const;
    /// The rig `definition` laid over the bodies that it is made from.
    Node expandRig(const Node& definition) const { return inherit(definition, 0); }
    /// Forgets the constants and bodies of `folder` that were worked out.
    void forget(const Folder& folder);

private:
    Node expand(const Node& definition, const Node& arguments, int depth) const;
    Node inherit(const Node& definition, int depth) const;
    Node substitute(const Node& node, const Node& parameters, int depth) const;
    /// A constant, or the rig that a body is, worked out once: they are used over and over.
    const Node& constant(const Node& name, int depth) const;
    const Node& body(const Node& name, int depth) const;

    const Catalog& catalog_;
    mutable std::map<const Definition*, Node> constants_;
    mutable std::map<const Definition*, Node> bodies_;
};

/// The placements of a list, with the lists in it spliced in.
std::vector<const Node*> flatten(const Node& placements);
/// The handle by which `on`, `change` and `drop` know a placement.
bool answersTo(const Node& placement, std::string_view handle);

}  // namespace engine
