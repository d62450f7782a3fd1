#pragma once
// Gate ranks. NONE is the unranked default of a fresh room object.
#include "engine/io/EnumTraits.h"

namespace DUN {

enum class EDISASTERRANK : int {
    NONE = 0, D = 3, C = 4, B = 5, A = 10,
    AA = 15, AAA = 20, X = 30, XX = 50, XXX = 70,
};

}  // namespace DUN

template <>
struct EnumTraits<DUN::EDISASTERRANK> {
    static std::span<const EnumEntry<DUN::EDISASTERRANK>> Entries() {
        using E = DUN::EDISASTERRANK;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::NONE, "NONE"}, {E::D, "D"}, {E::C, "C"},
            {E::B, "B"}, {E::A, "A"}, {E::AA, "AA"},
            {E::AAA, "AAA"}, {E::X, "X"}, {E::XX, "XX"},
            {E::XXX, "XXX"},
        };
        return kEntries;
    }
};
