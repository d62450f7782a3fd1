/*
 * Finds an object's member by a linear scan over its keys.
 */
#include "engine/io/FlatJson.h"

FlatJson::Value FlatJson::Value::find(std::string_view key) const {
    if (!is_object()) return {};
    const bool repeats = entry().repeatsKey;
    Value found;
    for (const Member& m : members())
        if (m.key == key) {
            found = m.value;
            // With a repeated key the scan runs on, so {"a":1,"a":2} gives 2.
            if (!repeats) break;
        }
    return found;
}
