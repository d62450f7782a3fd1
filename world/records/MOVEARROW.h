#pragma once
// Arrow of an authored district move record.
#include "engine/io/EnumTraits.h"

namespace EV {

// clang-format off
#define SV_MOVEARROW_VALUES(X_)                    \
    X_(UP, 0) X_(LEFT, 1) X_(RIGHT, 2) X_(DOWN, 3)
// clang-format on
enum class MOVEARROW : int { SV_MOVEARROW_VALUES(SV_ENUM_VALUE) };

}  // namespace EV

template <>
struct EnumTraits<EV::MOVEARROW> {
    static std::span<const EnumEntry<EV::MOVEARROW>> Entries() {
        using E = EV::MOVEARROW;
        static constexpr EnumEntry<E> kEntries[] = {SV_MOVEARROW_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
