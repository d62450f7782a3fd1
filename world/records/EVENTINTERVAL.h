#pragma once
// Repeat rule of a town treasure event.
#include "engine/io/EnumTraits.h"

namespace EV {

// clang-format off
#define SV_EVENTINTERVAL_VALUES(X_)               \
    X_(ONETIME, 0) X_(ETARNAL, 1) X_(INTERVAL, 2)
// clang-format on
enum class EVENTINTERVAL : int { SV_EVENTINTERVAL_VALUES(SV_ENUM_VALUE) };

}  // namespace EV

template <>
struct EnumTraits<EV::EVENTINTERVAL> {
    static std::span<const EnumEntry<EV::EVENTINTERVAL>> Entries() {
        using E = EV::EVENTINTERVAL;
        static constexpr EnumEntry<E> kEntries[] = {SV_EVENTINTERVAL_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
