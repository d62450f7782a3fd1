#include "dialogs/records/ECONFIRM.h"

std::span<const EnumEntry<ECONFIRM>> EnumTraits<ECONFIRM>::Entries() {
    using E = ECONFIRM;
    static constexpr EnumEntry<E> k[] = {SV_ECONFIRM_VALUES(SV_ENUM_ENTRY)};
    return k;
}
