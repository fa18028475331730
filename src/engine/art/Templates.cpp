/*
 * Rewrites definitions until no reuse is left in them, working on `Node` trees. `substitute` fills
 * in `$` names and `<<` merges; `expand` builds a symbol on the one that it is `like`, and
 * `inherit` lays a rig over its bodies. Both substitute first, then fetch the base, then lay their
 * own entries over it. Constants and bodies are kept per definition until `forget`, and a depth
 * count passed through the recursion stops definitions that lead back to themselves.
 */
#include "engine/art/Templates.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "engine/art/Catalog.h"
#include "engine/art/Folder.h"

namespace engine {

namespace {

// A chain of references that is honest but deeper than this fails too.
constexpr int MAX_DEPTH = 16;

void checkDepth(const Node& node, int depth) {
    if (depth > MAX_DEPTH) node.fail("this refers back to itself");
}

// A null pointer means that the key is absent, which differs from a key whose value is null: a
// parameter with an empty default still counts as declared.
const Node* findEntry(const Node& map, std::string_view key) {
    for (const auto& entry : map.entries()) {
        if (entry.key.text() == key) return &entry.value;
    }
    return nullptr;
}

/// `base` with the entries of `changes` in place of its own.
Node overlaid(const Node& base, const Node& changes) {
    // Callers rely on this to start from nothing, as when `substitute` merges its first `<<`
    // source. The overlay is one level deep: a map inside `changes` replaces the whole map of the
    // same key.
    if (!base) return changes;
    Node result = base.makeMap();
    for (const auto& [key, value] : base.entries())
        result.add(key, value);
    for (const auto& [key, value] : changes.entries())
        result.set(key, value);
    return result;
}

// Nests the two instead of splicing them; for placements `flatten` undoes the nesting and skips a
// null `first`.
Node joined(const Node& first, const Node& second) {
    return second.makeList({first, second});
}

using Edit = std::function<Node(const Node& placement)>;

/// `holder` with `edit` applied to each placement below it that answers to `handle`, counted in `matches`.
Node edited(const Node& holder, std::string_view handle, const Edit& edit, int& matches) {
    if (holder.isList()) {
        Node list = holder.makeList();
        for (const Node& item : holder.items()) {
            // A match is edited as a whole and not searched further, so placements nested in it
            // are neither edited nor counted. Every match in the list is edited, not just the
            // first.
            const bool isMatch = item.isMap() && answersTo(item, handle);
            matches += isMatch;
            list.append(isMatch ? edit(item) : edited(item, handle, edit, matches));
        }
        return list;
    }
    if (!holder.isMap()) return holder;
    Node map = holder;
    for (const char* key : {"place", "group", "states"}) {
        const Node& placements = holder[key];
        if (!placements) continue;
        // Only the items of a list are compared with the handle, so a lone placement is wrapped in
        // a list to be found at all.
        map.set(key,
                edited(placements.isList() ? placements : placements.makeList({placements}), handle, edit, matches));
    }
    return map;
}

void editPlacements(Node& symbol, const Node& handle, const Edit& edit) {
    int matches = 0;
    symbol = edited(symbol, handle.text(), edit, matches);
    // An edit that matches nothing is an error, so a handle that was renamed in the base does not
    // go unnoticed.
    if (matches == 0) handle.fail(fmt::format("no placement has the name or id \"{}\"", handle.text()));
}

void applyEdits(Node& symbol, const Node& edits) {
    for (const auto& entry : edits["change"].entries()) {
        editPlacements(symbol, entry.key, [&change = entry.value](const Node& placement) {
            Node result = overlaid(placement, change);
            // `overlaid` has just replaced `keys` as a whole, so they are merged again here:
            // changing key 10 of a placement with keys 1 and 10 leaves key 1 in place.
            if (change["keys"]) result.set("keys", overlaid(placement["keys"], change["keys"]));
            return result;
        });
    }
    for (const Node& handle : edits["drop"].items()) {
        // Leaves a null item where the placement was, which `flatten` passes over. Drops run after
        // all changes, so a handle must still match once the changes are made.
        editPlacements(symbol, handle, [](const Node&) { return Node{}; });
    }
}

}  // namespace

// The pointers lead into `placements`, which must outlive the result.
std::vector<const Node*> flatten(const Node& placements) {
    std::vector<const Node*> flat;
    for (const Node& item : placements.items()) {
        if (item.isList()) {
            const auto nested = flatten(item);
            flat.insert(flat.end(), nested.begin(), nested.end());
        } else if (item) {
            flat.push_back(&item);
        }
    }
    return flat;
}

bool answersTo(const Node& placement, std::string_view handle) {
    const auto is = [&](const char* key) { return placement[key] && placement[key].text() == handle; };
    // The rig's name serves only while there is no id: with rig "cat" and id "c1", "c1" matches
    // and "cat" does not.
    return is("name") || is("id") || (!placement["id"] && is("rig"));
}

Node Templates::substitute(const Node& node, const Node& parameters, int depth) const {
    // Only a scalar that starts with `$` is replaced, and a lone "$" stays text. A parameter hides
    // a constant of the same name, and its value is not substituted again.
    if (node.isScalar() && node.text().size() > 1 && node.text().starts_with('$')) {
        if (const Node* argument = findEntry(parameters, std::string_view(node.text()).substr(1))) return *argument;
        return constant(node, depth);
    }
    if (node.isList()) {
        Node list = node.makeList();
        for (const Node& item : node.items())
            list.append(substitute(item, parameters, depth));
        return list;
    }
    if (!node.isMap()) return node;

    Node map = node.makeMap();
    Node merged;
    for (const auto& [key, value] : node.entries()) {
        Node resolved = substitute(value, parameters, depth);
        if (key.text() != "<<") {
            map.add(key, std::move(resolved));
            continue;
        }
        // Later sources win over earlier ones, and the map's own entries win over them all,
        // wherever `<<` stands: sources with x 1 and x 2 give 2, unless the map itself has an x.
        for (const Node& source : resolved.items())
            merged = overlaid(merged, source);
    }
    return overlaid(merged, map);
}

const Node& Templates::constant(const Node& name, int depth) const {
    checkDepth(name, depth);
    const Definition& definition = catalog_.definition(name);
    if (const auto known = constants_.find(&definition); known != constants_.end()) return known->second;
    Node value = substitute(definition.read(), {}, depth + 1);
    // Stored only once it is complete, so a constant that refers to itself never finds a half-made
    // value and runs into the depth check instead. Map nodes stay put when others are added, so
    // the returned reference holds until `forget`.
    return constants_.try_emplace(&definition, std::move(value)).first->second;
}

const Node& Templates::body(const Node& name, int depth) const {
    const Definition& definition = catalog_.definition(name);
    if (const auto known = bodies_.find(&definition); known != bodies_.end()) return known->second;
    Node rig = inherit(definition.read(), depth + 1);
    return bodies_.try_emplace(&definition, std::move(rig)).first->second;
}

void Templates::forget(const Folder& folder) {
    for (auto* kept : {&constants_, &bodies_}) {
        // Reads through the keys, so the folder's definitions must still exist at this point.
        std::erase_if(*kept, [&](const auto& entry) { return entry.first->origin().folder == &folder; });
    }
}

Node Templates::expand(const Node& definition, const Node& arguments, int depth) const {
    checkDepth(definition, depth);
    // Defaults are worked out without parameters, so one default cannot use another parameter.
    Node parameters = definition["params"] ? substitute(definition["params"], {}, 0) : definition.makeMap();
    Node handedOn = definition.makeMap();
    for (const auto& [name, value] : arguments.entries()) {
        const bool isOwn = findEntry(parameters, name.text());
        // With `like`, an unknown argument is handed to the base, which checks it in turn; with no
        // base left to ask, it is an error.
        if (!isOwn && !definition["like"]) {
            name.fail(fmt::format("{} has no parameter \"{}\"", definition.definitionName(), name.text()));
        }
        (isOwn ? parameters : handedOn).set(name, value);
    }

    Node own = substitute(definition, parameters, 0);
    if (!own["like"]) return own;

    // Arguments from the caller win over the ones that the definition writes in `with`.
    Node symbol = expand(catalog_.definition(own["like"]).read(), overlaid(own["with"], handedOn), depth + 1);
    // Runs before the definition's own `place` is joined on, so `change` and `drop` reach only
    // inherited placements.
    applyEdits(symbol, own);
    for (const auto& [key, value] : own.entries()) {
        const std::string& name = key.text();
        if (name == "like" || name == "with" || name == "change" || name == "drop") continue;
        // Own placements follow the inherited ones; any other key replaces the inherited value
        // whole.
        symbol.set(key, name == "place" ? joined(symbol["place"], value) : value);
    }
    return symbol;
}

Node Templates::expandUse(const Node& placement) const {
    Node symbol = expandSymbol(catalog_.definition(placement["use"]).read(), placement["with"]);
    applyEdits(symbol, placement);
    return symbol;
}

Node Templates::inherit(const Node& definition, int depth) const {
    checkDepth(definition, depth);
    const Node own = substitute(definition, {}, 0);
    Node rig = own["body"] ? body(own["body"], depth) : own.makeMap();
    for (const auto& [key, value] : own.entries()) {
        const std::string& name = key.text();
        if (name == "body") continue;
        if (name == "addLayers" || name == "palette") {
            // Palettes stay a list because a new colour also replaces the tones that went with the old one.
            const char* target = name == "palette" ? "palette" : "layers";
            rig.set(target, joined(rig[target], value));
        } else if (name == "bones") {
            Node bones = overlaid(rig[name], value);
            for (const auto& [bone, change] : value.entries())
                bones.set(bone, overlaid(rig[name][bone.text()], change));
            rig.set(key, std::move(bones));
        } else {
            // Maps are merged one level deep; lists and scalars replace what the body had.
            rig.set(key, value.isMap() ? overlaid(rig[name], value) : value);
        }
    }
    return rig;
}

}  // namespace engine
