#pragma once
// The item catalogue: every entry, plus the card master and character template assets the catalogue
// tools read. Loaded once (resource path "ScriptableObjects/items") and held by screens as IOBJ.
#include <memory>
#include <vector>

#include "items/records/ItemMonoObject.h"
#include "items/records/ItemMonoRef.h"

struct SoulPanelObject;
struct CharaObject;

namespace ITEM {
class ItemObjects {
public:
    std::vector<std::shared_ptr<ItemMonoObject>> ALLITEMs;
    std::shared_ptr<const SoulPanelObject> SBOBJ;
    std::shared_ptr<const CharaObject> COBJ;

    // The first entry with this id, or empty.
    ItemMonoRef Find(int ITEMID) const;
    const Item* FindItem(int ITEMID) const;
    ItemRefResolver Resolver() const;  // resolves against this catalogue, which must outlive it
};
}  // namespace ITEM
