#pragma once
// A field that points at a catalogue entry (enemy drops, character templates, sync-bonus rewards, the
// battle's drops, shop goods). The entry is shared with the catalogue, so a reference never dangles.
// Files store the entry's ITEMID, or null for no entry; reading an id resolves it against the catalogue
// set by an ItemCatalogueScope, and an id the catalogue lacks is an error naming the field.
#include <functional>
#include <memory>

#include "engine/io/Record.h"

namespace ITEM {
struct ItemMonoObject;
class ItemObjects;
using ItemMonoRef = std::shared_ptr<const ItemMonoObject>;
// Finds the entry of an ITEMID, or empty.
using ItemRefResolver = std::function<ItemMonoRef(int ITEMID)>;

// While alive, item ids read from files resolve against the given catalogue. Scopes nest; the innermost
// wins. The catalogue must outlive the scope.
class ItemCatalogueScope {
public:
    explicit ItemCatalogueScope(const ItemObjects& catalogue);
    explicit ItemCatalogueScope(ItemRefResolver resolver);
    ~ItemCatalogueScope();
    ItemCatalogueScope(const ItemCatalogueScope&) = delete;
    ItemCatalogueScope& operator=(const ItemCatalogueScope&) = delete;
    static const ItemRefResolver* Current();  // null outside every scope

private:
    ItemRefResolver resolver_;
    const ItemCatalogueScope* previous_;
};

int ItemMonoRefId(const ItemMonoRef& ref);  // 0 for an empty reference
}  // namespace ITEM

template <>
struct RecordCodec<ITEM::ItemMonoRef> {
    static OrderedJson Write(const ITEM::ItemMonoRef& value, RecordWriter& w);
    template <class Node>
    static void Read(const Node& j, ITEM::ItemMonoRef& value, RecordReaderBase& r) {
        if (j.is_null()) {
            value.reset();
            return;
        }
        if (!j.is_number_integer()) return r.Fail("expects an item id or null");
        ReadId(j.template get<long long>(), value, r);
    }
    // Resolves a stored id (0 for no entry).
    static void ReadId(long long id, ITEM::ItemMonoRef& value, RecordReaderBase& r);
};
