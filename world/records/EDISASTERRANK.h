#pragma once
// Gate ranks. NONE is the unranked default of a fresh room object.
#include "engine/io/EnumTraits.h"

namespace DUN {

// clang-format off
#define SV_EDISASTERRANK_VALUES(X_)                         \
    X_(NONE, 0) X_(D, 3) X_(C, 4) X_(B, 5) X_(A, 10)        \
    X_(AA, 15) X_(AAA, 20) X_(X, 30) X_(XX, 50) X_(XXX, 70)
// clang-format on
enum class EDISASTERRANK : int { SV_EDISASTERRANK_VALUES(SV_ENUM_VALUE) };

}  // namespace DUN

template <>
struct EnumTraits<DUN::EDISASTERRANK> {
    static std::span<const EnumEntry<DUN::EDISASTERRANK>> Entries() {
        using E = DUN::EDISASTERRANK;
        static constexpr EnumEntry<E> kEntries[] = {SV_EDISASTERRANK_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
