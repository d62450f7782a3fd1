#pragma once
// Town districts; Unspecified is no district.
#include "engine/io/EnumTraits.h"

namespace EV {

enum class ADRESS : int {
    Unspecified = 0, suzaku_1_1 = 1, suzaku_1_2 = 2, suzaku_1_3 = 3,
    suzaku_2_1 = 4, suzaku_2_2 = 5, suzaku_2_3 = 6, suzaku_3_1 = 7,
    suzaku_3_2 = 8, suzaku_3_3 = 9, suzakuMinato_1_1 = 10, suzakuMinato_1_2 = 11,
    suzakuMinato_1_3 = 12, suzaku_5_1 = 13, suzaku_5_2 = 14, suzaku_5_3 = 15,
};

}  // namespace EV

template <>
struct EnumTraits<EV::ADRESS> {
    static std::span<const EnumEntry<EV::ADRESS>> Entries() {
        using E = EV::ADRESS;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::Unspecified, "Unspecified"}, {E::suzaku_1_1, "suzaku_1_1"}, {E::suzaku_1_2, "suzaku_1_2"},
            {E::suzaku_1_3, "suzaku_1_3"}, {E::suzaku_2_1, "suzaku_2_1"}, {E::suzaku_2_2, "suzaku_2_2"},
            {E::suzaku_2_3, "suzaku_2_3"}, {E::suzaku_3_1, "suzaku_3_1"}, {E::suzaku_3_2, "suzaku_3_2"},
            {E::suzaku_3_3, "suzaku_3_3"}, {E::suzakuMinato_1_1, "suzakuMinato_1_1"}, {E::suzakuMinato_1_2, "suzakuMinato_1_2"},
            {E::suzakuMinato_1_3, "suzakuMinato_1_3"}, {E::suzaku_5_1, "suzaku_5_1"}, {E::suzaku_5_2, "suzaku_5_2"},
            {E::suzaku_5_3, "suzaku_5_3"},
        };
        return kEntries;
    }
};
