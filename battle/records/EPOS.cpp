/*
 * Expands SV_EPOS_VALUES a second time, into the table Entries() returns.
 */
#include "battle/records/EPOS.h"

std::span<const EnumEntry<EPOS>> EnumTraits<EPOS>::Entries() {
    using E = EPOS;
    static constexpr EnumEntry<E> k[] = {SV_EPOS_VALUES(SV_ENUM_ENTRY)};
    return k;
}
