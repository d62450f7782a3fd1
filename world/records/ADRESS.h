/*
 * One X-macro list expands into both the enum and its name table, so a district added to the list
 * reaches both and the two cannot drift apart.
 */
#pragma once
// Town districts; Unspecified is no district.
#include "engine/io/EnumTraits.h"

namespace EV {

// clang-format off
#define SV_ADRESS_VALUES(X_)                                                              \
    X_(Unspecified, 0) X_(suzaku_1_1, 1) X_(suzaku_1_2, 2) X_(suzaku_1_3, 3)              \
    X_(suzaku_2_1, 4) X_(suzaku_2_2, 5) X_(suzaku_2_3, 6) X_(suzaku_3_1, 7)               \
    X_(suzaku_3_2, 8) X_(suzaku_3_3, 9) X_(suzakuMinato_1_1, 10) X_(suzakuMinato_1_2, 11) \
    X_(suzakuMinato_1_3, 12) X_(suzaku_5_1, 13) X_(suzaku_5_2, 14) X_(suzaku_5_3, 15)
// clang-format on
enum class ADRESS : int { SV_ADRESS_VALUES(SV_ENUM_VALUE) };

}  // namespace EV

template <>
struct EnumTraits<EV::ADRESS> {
    static std::span<const EnumEntry<EV::ADRESS>> Entries() {
        using E = EV::ADRESS;
        // Static storage outlives the call, which keeps the returned span valid for callers that
        // hold on to it.
        static constexpr EnumEntry<E> kEntries[] = {SV_ADRESS_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
