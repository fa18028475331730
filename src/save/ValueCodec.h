#pragma once

#include <string>

#include "save/Value.h"

namespace save {

/// A value as it lies in the table's `value` and `type` columns.
struct EncodedValue {
    std::string text;
    std::string tag;

    bool operator==(const EncodedValue&) const = default;
};

/// Line feeds and tabs separate list entries and are not escaped, so an entry that holds one does not come back whole.
EncodedValue encode(const Value& value);

/// Numbers outside typed lists come back as text. An unknown tag is read as a plain value.
Value decode(const EncodedValue& encoded);

/// Whether `live` must be written over `stored`. Plain values compare loosely ("3" is 3, true is 1), lists strictly.
bool hasChanged(const Value& stored, const Value& live);

}  // namespace save
