/*
 * Looks up catalogue entries by a linear scan that steps over empty slots, and lends that lookup
 * out as the resolver for item references.
 */
#include "items/records/ItemObjects.h"

namespace ITEM {
ItemMonoRef ItemObjects::Find(int ITEMID) const {
    for (const auto& entry : ALLITEMs)
        if (entry && entry->item.ITEMID == ITEMID) return entry;
    return nullptr;
}

const Item* ItemObjects::FindItem(int ITEMID) const {
    auto entry = Find(ITEMID);
    // The pointer outlives the local reference because the catalogue's own reference keeps the
    // entry alive.
    return entry ? &entry->item : nullptr;
}

ItemRefResolver ItemObjects::Resolver() const {
    return [this](int id) { return Find(id); };
}

ItemCatalogueScope::ItemCatalogueScope(const ItemObjects& catalogue) : ItemCatalogueScope(catalogue.Resolver()) {}
}  // namespace ITEM
