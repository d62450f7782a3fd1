#pragma once
// Repeat rule of a town treasure event.
#include "engine/io/EnumTraits.h"

namespace EV {

enum class EVENTINTERVAL : int {
    ONETIME = 0, ETARNAL = 1, INTERVAL = 2,
};

}  // namespace EV

template <>
struct EnumTraits<EV::EVENTINTERVAL> {
    static std::span<const EnumEntry<EV::EVENTINTERVAL>> Entries() {
        using E = EV::EVENTINTERVAL;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::ONETIME, "ONETIME"}, {E::ETARNAL, "ETARNAL"}, {E::INTERVAL, "INTERVAL"},
        };
        return kEntries;
    }
};
