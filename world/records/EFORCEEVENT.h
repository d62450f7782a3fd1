#pragma once
// Force kinds: a forced town event is run by the game, never listed on the map.
#include "engine/io/EnumTraits.h"

namespace EV {

// clang-format off
#define SV_EFORCEEVENT_VALUES(X_)                                                  \
    X_(NO, 0) X_(OPENING, 1) X_(ENDING, 2) X_(D1, 3) X_(D2, 4) X_(D3, 5) X_(D4, 6)
// clang-format on
enum class EFORCEEVENT : int { SV_EFORCEEVENT_VALUES(SV_ENUM_VALUE) };

}  // namespace EV

template <>
struct EnumTraits<EV::EFORCEEVENT> {
    static std::span<const EnumEntry<EV::EFORCEEVENT>> Entries() {
        using E = EV::EFORCEEVENT;
        static constexpr EnumEntry<E> kEntries[] = {SV_EFORCEEVENT_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
