/*
 * Expands SV_ENEMYID_VALUES a second time, into the table Entries() returns.
 */
#include "battle/records/ENEMYID.h"

std::span<const EnumEntry<ENEMYID>> EnumTraits<ENEMYID>::Entries() {
    using E = ENEMYID;
    static constexpr EnumEntry<E> k[] = {SV_ENEMYID_VALUES(SV_ENUM_ENTRY)};
    return k;
}
