#pragma once
// Authored time of day of a town event.
#include "engine/io/EnumTraits.h"

namespace EV {

// clang-format off
#define SV_NIGHTANDDAY_VALUES(X_)                                                           \
    X_(EVERYTIME, 0) X_(EMORNING, 1) X_(MORNING, 2) X_(NOON, 3) X_(EVENING, 4) X_(NIGHT, 5) \
    X_(MNIGHT, 6)
// clang-format on
enum class NIGHTANDDAY : int { SV_NIGHTANDDAY_VALUES(SV_ENUM_VALUE) };

}  // namespace EV

template <>
struct EnumTraits<EV::NIGHTANDDAY> {
    static std::span<const EnumEntry<EV::NIGHTANDDAY>> Entries() {
        using E = EV::NIGHTANDDAY;
        static constexpr EnumEntry<E> kEntries[] = {SV_NIGHTANDDAY_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
