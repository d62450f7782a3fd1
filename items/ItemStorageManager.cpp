#include "items/ItemStorageManager.h"

#include <string>

#include "engine/io/EnumTraits.h"
#include "items/StorageLookups.h"

std::string ItemStorageManager::ChangeStatusString(ITEM::VALUTYPE kind) {
    using V = ITEM::VALUTYPE;
    switch (kind) {
        case V::ELEMF_ATK:
            return storage_lookup::Word("ほのお");
        case V::ELEMI_ATK:
            return storage_lookup::Word("こおり");
        case V::ELEMV_ATK:
            return storage_lookup::Word("でんき");
        case V::ELEMW_ATK:
            return storage_lookup::Word("か ぜ");
        case V::ELEMG_ATK:
            return storage_lookup::Word("だいち");
        case V::BATTLESTORAGE:
            return "ITEM";
        default:
            return storage_lookup::Word(EnumName(kind));
    }
}
