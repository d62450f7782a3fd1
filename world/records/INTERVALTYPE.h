/*
 * Expands one list into the repeat kinds and their EnumTraits entry table, so both change
 * together. It is a separate enum from EVENTINTERVAL, and ONETIME is 0 in each.
 */
#pragma once
// Authored repeat kind of a town event.
#include "engine/io/EnumTraits.h"

namespace EV {

// clang-format off
#define SV_INTERVALTYPE_VALUES(X_)                                                       \
    X_(ONETIME, 0) X_(DAY, 1) X_(TIME, 2) X_(MOVE, 3) X_(REBOOT, 4)                      \
    X_(NIGHTANDDAY, 5) X_(RANDOM_N, 6) X_(RANDOM_R, 7) X_(RANDOM_SR, 8) X_(RANDOM_UR, 9)
// clang-format on
enum class INTERVALTYPE : int { SV_INTERVALTYPE_VALUES(SV_ENUM_VALUE) };

}  // namespace EV

template <>
struct EnumTraits<EV::INTERVALTYPE> {
    static std::span<const EnumEntry<EV::INTERVALTYPE>> Entries() {
        using E = EV::INTERVALTYPE;
        // Static, so the span handed out outlives the call.
        static constexpr EnumEntry<E> kEntries[] = {SV_INTERVALTYPE_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
