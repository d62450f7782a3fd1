/*
 * Expands the card kind list into the name table behind EnumTraits.
 */
#include "cards/records/ESPID.h"

namespace {
using E = ESPID;
constexpr EnumEntry<ESPID> kESPIDEntries[] = {SV_ESPID_VALUES(SV_ENUM_ENTRY)};
}  // namespace

std::span<const EnumEntry<ESPID>> EnumTraits<ESPID>::Entries() { return kESPIDEntries; }
