#pragma once
// Kinds of the lines of a room object's talk script.
#include "engine/io/EnumTraits.h"

namespace DUN {

// clang-format off
#define SV_ESTORYCATEGORY_VALUES(X_)                                           \
    X_(NO, 0) X_(QUESTION, 1) X_(A_YSE, 2) X_(A_NO, 3) X_(A_OTHER, 4) X_(D, 5) \
    X_(E, 6) X_(F, 7) X_(SHOP, 8) X_(BOX, 9) X_(BOSSRUSH, 10)
// clang-format on
enum class ESTORYCATEGORY : int { SV_ESTORYCATEGORY_VALUES(SV_ENUM_VALUE) };

}  // namespace DUN

template <>
struct EnumTraits<DUN::ESTORYCATEGORY> {
    static std::span<const EnumEntry<DUN::ESTORYCATEGORY>> Entries() {
        using E = DUN::ESTORYCATEGORY;
        static constexpr EnumEntry<E> kEntries[] = {SV_ESTORYCATEGORY_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
