/*
 * Turns a stat kind into the word item texts show: five elemental attacks use fixed Japanese
 * words, BATTLESTORAGE gives plain "ITEM", and other kinds pass their enum name through
 * LongLived::Word.
 */
#include "items/ItemStorageManager.h"

#include <string>

#include "engine/io/EnumTraits.h"
#include "shell/LongLivedObjects.h"

std::string ItemStorageManager::ChangeStatusString(ITEM::VALUTYPE kind) {
    using V = ITEM::VALUTYPE;
    switch (kind) {
        case V::ELEMF_ATK:
            return LongLived::Word("ほのお");
        case V::ELEMI_ATK:
            return LongLived::Word("こおり");
        case V::ELEMV_ATK:
            return LongLived::Word("でんき");
        case V::ELEMW_ATK:
            return LongLived::Word("か ぜ");
        case V::ELEMG_ATK:
            return LongLived::Word("だいち");
        case V::BATTLESTORAGE:
            return "ITEM";
        default:
            return LongLived::Word(EnumName(kind));
    }
}
