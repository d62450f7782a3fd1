#pragma once
// Kinds of the lines of a room object's talk script.
#include "engine/io/EnumTraits.h"

namespace DUN {

enum class ESTORYCATEGORY : int {
    NO = 0, QUESTION = 1, A_YSE = 2, A_NO = 3, A_OTHER = 4, D = 5,
    E = 6, F = 7, SHOP = 8, BOX = 9, BOSSRUSH = 10,
};

}  // namespace DUN

template <>
struct EnumTraits<DUN::ESTORYCATEGORY> {
    static std::span<const EnumEntry<DUN::ESTORYCATEGORY>> Entries() {
        using E = DUN::ESTORYCATEGORY;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::NO, "NO"}, {E::QUESTION, "QUESTION"}, {E::A_YSE, "A_YSE"},
            {E::A_NO, "A_NO"}, {E::A_OTHER, "A_OTHER"}, {E::D, "D"},
            {E::E, "E"}, {E::F, "F"}, {E::SHOP, "SHOP"},
            {E::BOX, "BOX"}, {E::BOSSRUSH, "BOSSRUSH"},
        };
        return kEntries;
    }
};
