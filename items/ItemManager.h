#pragma once
// The item factory on the object "ItemManager", beside the save record. Declared so far with its catalogue
// only, which the shell's item-name lookups read; making items comes with the item screens.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "items/records/ItemObjects.h"

class ItemManager : public Behaviour {
public:
    std::shared_ptr<const ITEM::ItemObjects> IOBJ;
};

struct SoulDataRecord;

// The object "ItemManager": the save record (SoulData, starting as `record`) beside the item factory over
// the catalogue `catalogue`. It survives scene loads.
Ref<GameObject> MakeItemManager(const SoulDataRecord& record, std::shared_ptr<const ITEM::ItemObjects> catalogue);
